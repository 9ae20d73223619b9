#include "presentation/move_camera.h"

#include "engine/anim/animator.h"
#include "engine/platform/application.h"
#include "engine/scene/component_listener.h"

namespace tessaro {

void MoveCamera::Start() {
  mtt = GetComponent<MoveToTarget>();
  ani = GetComponent<engine::Animator>();
  if (mtt)
    mtt->moveDone.AddListener(engine::CallWhileAlive(this, &MoveCamera::CameraReachedAnchor));
}

void MoveCamera::StartAnimationEnded() {
  SwitchAnimationOff();
  MoveToNextTarget();
}

void MoveCamera::MoveToNextTarget() {
  SwitchAnimationOff();
  const auto viewpoints = static_cast<std::int32_t>(cameraAnchors.size());
  if (viewpoints == 0) return;
  // An index set out of range in the scene starts the ring from its first viewpoint.
  if (currTarget < 0 || currTarget >= viewpoints) currTarget = 0;
  // The viewpoint last made for is the one before the next.
  if (leftRing_) currTarget = currTarget == 0 ? viewpoints - 1 : currTarget - 1;
  leftRing_ = false;
  if (mtt) {
    mtt->target = cameraAnchors[currTarget];
    mtt->StartMove();
  }
  currTarget = currTarget + 1 >= viewpoints ? 0 : currTarget + 1;
}

void MoveCamera::LateUpdate() {
  if (ani && ani->enabled()) {
    engine::Application::Shared().KeepFramesSmooth();  // the opening flight
    return;
  }
  if (!center) return;
  transform().LookAt(center->transform().position(), glm::vec3(0.0f, 1.0f, 0.0f));
}

void MoveCamera::SwitchAnimationOff() {
  if (ani && ani->enabled()) ani->SetEnabled(false);
}

}  // namespace tessaro

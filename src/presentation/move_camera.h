#pragma once

#include <cstdint>
#include <vector>

#include "core/game_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "presentation/move_to_target.h"

namespace tessaro::engine {
class Animator;
}

namespace tessaro {

// The camera tour: after the opening camera animation it glides the camera from viewpoint to
// viewpoint of a ring, facing the board's centre, and reports every arrival. Frames are kept smooth
// through the opening flight, and by the mover through the glides.
class MoveCamera : public engine::Component {
 public:
  std::vector<engine::ObjectRef> cameraAnchors;
  engine::ComponentRef<MoveToTarget> mtt;
  engine::ObjectRef center;
  std::int32_t currTarget = 0;
  engine::ComponentRef<engine::Animator> ani;
  GameEvent<engine::GameObject*> reachedAnchor;

  template <class Visit>
  void Fields(Visit& v) {
    v("cameraAnchors", cameraAnchors);
    v("center", center);
    v("currTarget", currTarget);
  }

  void CameraReachedAnchor(engine::GameObject* camAnchor) { reachedAnchor.Invoke(camAnchor); }
  // Called by the event at the end of the opening camera animation.
  void StartAnimationEnded();
  // Sends the camera on to the next viewpoint of the ring; after LeaveRing, back to the viewpoint
  // it last made for.
  void MoveToNextTarget();
  // Tells the tour that the camera was taken off its ring (an orbit round the board).
  void LeaveRing() { leftRing_ = true; }

  void Start() override;
  // Faces the centre after this frame's movement; the opening animation alone places the camera
  // while it plays.
  void LateUpdate() override;

 private:
  void SwitchAnimationOff();

  bool leftRing_ = false;
};

}  // namespace tessaro

#include "presentation/move_to_target.h"

#include <glm/geometric.hpp>

#include "engine/platform/application.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"

namespace tessaro {

void MoveToTarget::StartMove() {
  startPos = transform().position();
  currTime = 0.0f;
  move = true;
}

void MoveToTarget::MoveToObject(engine::GameObject* obj) {
  target = obj;
  StartMove();
}

void MoveToTarget::MoveFinished() {
  move = false;
  moveDone.Invoke(&gameObject());
}

void MoveToTarget::Start() {
  startPos = transform().position();
}

void MoveToTarget::Update() {
  if (!move) return;
  engine::Application::Shared().KeepFramesSmooth();
  currTime += scene().clock().deltaTime;
  // A target that is gone ends the movement where the object stands.
  if (target && !Step(target->transform().position())) return;
  MoveFinished();
  currTime = 0.0f;
}

bool MoveToTarget::Step(const glm::vec3& goal) {
  const float blend = smooth.Evaluate(NormalisedTime());
  transform().SetPosition(startPos + (goal - startPos) * blend);
  return currTime >= time || glm::distance(transform().position(), goal) <= kArrivalDistance;
}

// A movement of no duration is at its end at once.
float MoveToTarget::NormalisedTime() const {
  return time > 0.0f ? currTime / time : 1.0f;
}

}  // namespace tessaro

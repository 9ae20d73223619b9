#include "scenery/move_with_phone.h"

#include "engine/input/input.h"

namespace tessaro {

void MoveWithPhone::Start() {
  rb = GetComponent<engine::RigidBody>();
}

// x and y push as read; z is turned round, so a phone lying face up (z -1) pushes along +z.
void MoveWithPhone::FixedUpdate() {
  if (!rb) return;
  const glm::vec3 a = engine::Input::Shared().acceleration();
  rb->AddForce({a.x * speed, a.y * speed, -(a.z * speed)});
}

}  // namespace tessaro

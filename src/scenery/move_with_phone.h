#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

// Pushes its object's rigid body the way the phone is tilted, every physics step: a marble in a
// tray. On a desktop the arrow keys tilt the phone.
class MoveWithPhone : public engine::Component {
 public:
  float speed = 3100.0f;  // force per g of measured acceleration

  template <class Visit>
  void Fields(Visit& v) {
    v("speed", speed);
  }

  void UpdateSpeed(float newSpeed) { speed = newSpeed; }

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::ComponentRef<engine::RigidBody> rb;
};

}  // namespace tessaro

#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/physics/collider_shape.h"
#include "engine/scene/component.h"

namespace tessaro::engine {

// A solid that rigid bodies bump into, rays hit and taps land on. On an object with a RigidBody
// it is part of that body; elsewhere it stays where its Transform puts it (moving the object moves
// the collider). A trigger collider is passed through instead: it reports the colliders that enter
// and leave it through OnTriggerEnter and OnTriggerExit, to the components of both objects.
//
// A disabled collider, or one on an inactive object, takes part in nothing, from that moment on;
// the triggers it was in hear it leave with the next physics step.
class Collider : public Component {
 public:
  glm::vec3 center{0.0f};  // in the object's space
  bool isTrigger = false;
  float bounciness = 0.0f;  // 0 (no bounce) .. 1; two colliders in contact use their average
  float friction = 0.6f;    // two colliders in contact use their average

  template <class Visit>
  void Fields(Visit& v) {
    v("center", center);
    v("isTrigger", isTrigger);
    v("bounciness", bounciness);
    v("friction", friction);
  }

  virtual ColliderShape shape() const = 0;

  // Refuses negative sizes and settings outside their ranges when a scene file is read.
  std::optional<std::string> Problem() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tessaro::engine

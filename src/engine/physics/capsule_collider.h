#pragma once

#include "engine/physics/collider.h"

namespace tessaro::engine {

// A cylinder with rounded ends around `center`, lying along `direction`; `height` runs from tip
// to tip. A height below twice the radius gives a ball.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  Axis direction = Axis::y;

  template <class Visit>
  void Fields(Visit& v) {
    Collider::Fields(v);
    v("radius", radius);
    v("height", height);
    v("direction", direction);
  }

  ColliderShape shape() const override {
    return {.kind = ColliderShape::Kind::capsule,
            .center = center,
            .radius = radius,
            .height = height,
            .direction = direction};
  }
};

}  // namespace tessaro::engine

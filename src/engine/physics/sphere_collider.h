#pragma once

#include "engine/physics/collider.h"

namespace tessaro::engine {

// A ball around `center`. Under a non-uniform scale the largest axis scales the radius.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  template <class Visit>
  void Fields(Visit& v) {
    Collider::Fields(v);
    v("radius", radius);
  }

  ColliderShape shape() const override {
    return {.kind = ColliderShape::Kind::sphere, .center = center, .radius = radius};
  }
};

}  // namespace tessaro::engine

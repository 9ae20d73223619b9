#pragma once

#include "engine/physics/collider.h"

namespace tessaro::engine {

// A box around `center`, `size` long along the object's axes.
class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};

  template <class Visit>
  void Fields(Visit& v) {
    Collider::Fields(v);
    v("size", size);
  }

  ColliderShape shape() const override {
    return {.kind = ColliderShape::Kind::box, .center = center, .size = size};
  }
};

}  // namespace tessaro::engine

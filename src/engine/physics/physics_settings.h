#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessaro::engine {

// Two layers, by name, whose colliders pass through each other.
struct LayerPair {
  std::string first;
  std::string second;

  template <class Visit>
  void Fields(Visit& v) {
    v("first", first);
    v("second", second);
  }
};

// The scene's physics settings, applied to its world when the component wakes.
class PhysicsSettings : public Component {
 public:
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  std::vector<LayerPair> ignoredCollisions;

  template <class Visit>
  void Fields(Visit& v) {
    v("gravity", gravity);
    v("ignoredCollisions", ignoredCollisions);
  }

  // Logs one error for a layer name the scene does not define.
  void Awake() override;
};

}  // namespace tessaro::engine

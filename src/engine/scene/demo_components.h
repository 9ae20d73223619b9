#pragma once

// Small generic components for demo scenes and engine checks: they know nothing of the game.

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace tessaro::engine {

class ComponentRegistry;

// Turns its object about `axis` (in its own space) at a steady rate.
class Spin : public Component {
 public:
  glm::vec3 axis{0.0f, 1.0f, 0.0f};
  float degreesPerSecond = 90.0f;

  template <class Visit>
  void Fields(Visit& v) {
    v("axis", axis);
    v("degreesPerSecond", degreesPerSecond);
  }
  void Update() override;
};

// Moves its object at a steady world velocity, one step per physics step.
class Drift : public Component {
 public:
  glm::vec3 velocity{0.0f};

  template <class Visit>
  void Fields(Visit& v) {
    v("velocity", velocity);
  }
  void FixedUpdate() override;
};

// Writes its object's world position to the log every `interval` seconds, from a routine.
class Tracker : public Component {
 public:
  float interval = 1.0f;
  int reports = 0;  // lines written so far

  template <class Visit>
  void Fields(Visit& v) {
    v("interval", interval);
  }
  void Start() override;

 private:
  Routine Report();
};

// Registers Spin, Drift and Tracker.
void RegisterSceneComponents(ComponentRegistry& registry);

}  // namespace tessaro::engine

#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace tessaro::engine {

// One tap of a script: on an object, or at a screen point when no object is named.
struct ScriptedTap {
  float time = 0.0f;  // seconds of scene time
  ObjectRef target;
  glm::vec2 screenPoint{0.0f};  // pixels, origin at the top left

  template <class Visit>
  void Fields(Visit& v) {
    v("time", time);
    v("target", target);
    v("screenPoint", screenPoint);
  }
};

// Taps for headless runs and demos: each tap happens in the first frame at or after its time, and
// the log says what it hit.
class ScriptedTaps : public Component {
 public:
  std::vector<ScriptedTap> taps;

  template <class Visit>
  void Fields(Visit& v) {
    v("taps", taps);
  }

  void Update() override;

 private:
  void Perform(const ScriptedTap& tap);

  std::size_t next_ = 0;
};

}  // namespace tessaro::engine

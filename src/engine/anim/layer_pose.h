#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/object_ref.h"

namespace tessaro::engine {

class GameObject;

// Tells which track could not be applied, and why.
using TrackProblem = std::function<void(const AnimationTrack& track, std::string_view problem)>;

// What one layer writes onto the animated object's descendants, and the cross-fade from what it
// wrote before a change of state into the new state's pose.
class LayerPose {
 public:
  // The layer changed state: for `seconds` from now, what it wrote last passes into the new pose.
  void BeginFade(float seconds);

  // Writes the tracks of `clip` at `clipTime` that `layer` lets through (its mask) onto `root` or
  // the descendants they name, during a fade blended with the pose it comes from, then lets
  // `deltaTime` of the fade pass. A track whose object (or, for a colour, renderer material) is
  // missing is skipped and reported.
  void Write(const AnimationClip& clip, float clipTime, const AnimatorLayer& layer,
             GameObject& root, float deltaTime, const TrackProblem& report);

 private:
  // A value written, and where.
  struct Written {
    ObjectRef target;
    TrackProperty property;
    std::int32_t material;
    glm::vec4 value;
  };

  // The value the fade comes from for a track; `value` itself when it comes from nothing.
  glm::vec4 FadeStart(std::size_t hint, const GameObject& target, const AnimationTrack& track,
                      const glm::vec4& value) const;

  std::vector<Written> written_;
  std::vector<Written> fadeFrom_;
  float fadeLength_ = 0.0f;
  float fadeTime_ = 0.0f;
};

}  // namespace tessaro::engine

#pragma once

#include <functional>
#include <string_view>

#include "engine/anim/animation_clip.h"

namespace tessaro::engine {

class GameObject;

// Tells which track could not be applied, and why.
using TrackProblem = std::function<void(const AnimationTrack& track, std::string_view problem)>;

// Writes every track of `clip` at `clipTime` onto `root` or the descendant the track names. A
// track whose object (or, for a colour, renderer material) is missing is skipped and reported.
void PoseClip(const AnimationClip& clip, float clipTime, GameObject& root,
              const TrackProblem& report);

}  // namespace tessaro::engine

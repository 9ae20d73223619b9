#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace tessaro::engine {

// The playback of one layer of a controller: which state is current and how far its clip has
// played. Knows nothing of scene objects: each step says which clip time to pose and which events
// were passed.
class LayerPlayback {
 public:
  explicit LayerPlayback(const AnimatorLayer& layer) : layer_(&layer) {}

  struct Frame {
    const AnimationClip* clip = nullptr;  // none when the current state has no clip
    float clipTime = 0.0f;
    std::vector<const AnimationEvent*> events;
    bool began = false;  // the current state began in this step
  };

  // One frame. The first state whose condition holds, in listed order, becomes current; a state
  // that is already current is not restarted, except by a trigger. A state entered now poses its
  // clip at time 0; otherwise the clip advances by deltaTime. A clip played once that reaches its
  // end goes back to the layer's default state for the next frame, unless its state holds.
  Frame Step(AnimatorParameters& parameters, float deltaTime);

  // -1 before the first step.
  int32_t currentState() const { return current_; }
  // Seconds since the current state began (for a looping clip, since the current loop began).
  float stateTime() const { return time_; }

 private:
  void Enter(int32_t state);
  void ChooseState(AnimatorParameters& parameters);

  const AnimatorLayer* layer_;
  int32_t current_ = -1;
  float time_ = 0.0f;
  bool entered_ = false;  // the current state began in this step and has not played yet
};

}  // namespace tessaro::engine

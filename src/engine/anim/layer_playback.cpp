/*
 * Advances one layer: enter the default state on the first step, let a state's condition override
 * it, then work out the clip time and the events passed.
 */
#include "engine/anim/layer_playback.h"

#include <algorithm>

namespace tessaro::engine {

void LayerPlayback::Enter(int32_t state) {
  current_ = state;
  time_ = 0.0f;
  entered_ = true;
}

void LayerPlayback::ChooseState(AnimatorParameters& parameters) {
  const std::vector<AnimatorState>& states = layer_->states;
  for (int32_t i = 0; i < static_cast<int32_t>(states.size()); ++i) {
    if (!states[i].TakeIfAsked(parameters)) continue;
    if (i != current_ || !states[i].trigger.empty()) Enter(i);
    return;
  }
}

LayerPlayback::Frame LayerPlayback::Step(AnimatorParameters& parameters, float deltaTime) {
  if (layer_->states.empty()) return {};
  if (current_ < 0) Enter(layer_->DefaultIndex());
  ChooseState(parameters);

  const AnimatorState& state = layer_->states[current_];
  const bool began = entered_;
  // Starting at -1 puts an event at time 0 inside the range instead of on its edge.
  float from = entered_ ? -1.0f : time_;
  if (!entered_) time_ += deltaTime;
  entered_ = false;
  if (!state.clip) return {nullptr, 0.0f, {}, began};

  const AnimationClip& clip = *state.clip;
  Frame frame{&clip, clip.ClipTime(time_), clip.EventsPassed(from, time_), began};
  if (clip.loop) {
    // Wrapped only after EventsPassed has seen the unwrapped time.
    time_ = frame.clipTime;
  } else if (time_ >= clip.length) {
    time_ = clip.length;
    // The frame is already built, so the end is still posed and the default state begins next
    // step.
    if (!state.hold) Enter(layer_->DefaultIndex());
  }
  return frame;
}

}  // namespace tessaro::engine

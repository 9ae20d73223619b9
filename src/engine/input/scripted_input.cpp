/*
 * Plays back prepared input: Frame, Idle and Tap append to the back of one queue and return the
 * object for chaining, while PollEvents takes one frame from its front.
 */
#include "engine/input/scripted_input.h"

#include <utility>

namespace tessaro::engine {

ScriptedInput& ScriptedInput::Frame(std::vector<InputEvent> events) {
  frames_.push_back(std::move(events));
  return *this;
}

ScriptedInput& ScriptedInput::Idle(int frames) {
  for (int i = 0; i < frames; ++i) frames_.emplace_back();
  return *this;
}

ScriptedInput& ScriptedInput::Tap(glm::vec2 point) {
  return Frame({PointerPressed{0, point}, PointerReleased{0, point}});
}

std::vector<InputEvent> ScriptedInput::PollEvents() {
  if (frames_.empty()) return {};
  // Moved out first, because pop_front destroys the element.
  std::vector<InputEvent> events = std::move(frames_.front());
  frames_.pop_front();
  return events;
}

}  // namespace tessaro::engine

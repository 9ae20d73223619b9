#pragma once

#include <cstddef>
#include <deque>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_source.h"

namespace tessaro::engine {

// Input for headless runs and tests: frames of events queued in advance and handed out one frame
// per poll, in order. Once the queue is empty every frame is quiet.
class ScriptedInput : public InputSource {
 public:
  // Queues one frame holding `events`.
  ScriptedInput& Frame(std::vector<InputEvent> events);
  // Queues `frames` frames without events.
  ScriptedInput& Idle(int frames = 1);
  // Queues one frame in which the primary button goes down and up again at `point`.
  ScriptedInput& Tap(glm::vec2 point);

  std::vector<InputEvent> PollEvents() override;

  // Frames queued and not yet handed out.
  std::size_t pendingFrames() const { return frames_.size(); }

 private:
  std::deque<std::vector<InputEvent>> frames_;
};

}  // namespace tessaro::engine

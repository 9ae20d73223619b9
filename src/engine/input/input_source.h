#pragma once

#include <vector>

#include "engine/input/input_event.h"

namespace tessaro::engine {

// Where the input service gets its events: a window backend, or a script in headless runs.
class InputSource {
 public:
  virtual ~InputSource() = default;

  // The events that arrived since the previous call, oldest first. Called once per frame.
  virtual std::vector<InputEvent> PollEvents() = 0;
};

}  // namespace tessaro::engine

#pragma once

#include <SDL.h>

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_source.h"

namespace tessaro::engine {

// The input event that an SDL event stands for, if any. Pointer positions and movements come in
// the desktop's points and go out in pixels of the drawable (times `pixelsPerPoint`). Touches
// arrive as the mouse events SDL makes of them, the first finger acting as the left button; two
// fingers pinching apart turn the wheel away from the player (nearer), pinching together towards.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, glm::vec2 pixelsPerPoint);

// Whether a user-interface control lies at a point, in pixels of the drawable.
using ControlAt = std::function<bool(glm::vec2)>;

// The input service's source in a window: the events of the window's event loop, kept until the
// frame starts.
class SdlInput : public InputSource {
 public:
  // Takes what the event means for the game. A press of a pointer button where a user-interface
  // control lies (judged at the press's own place: the pointer may have jumped there since the
  // last frame) belongs to the control, not to the scene behind it; its release still comes
  // through so that no button stays held.
  void Handle(const SDL_Event& event, glm::vec2 pixelsPerPoint, const ControlAt& controlAt);
  // Events made by the window itself (the accelerometer).
  void Add(InputEvent event) { pending_.push_back(event); }

  std::vector<InputEvent> PollEvents() override;

 private:
  std::vector<InputEvent> pending_;
};

}  // namespace tessaro::engine

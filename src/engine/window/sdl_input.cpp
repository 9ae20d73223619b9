/*
 * Translates SDL events into the game's input events and queues them until the next poll. Handle
 * passes each event through ToInputEvent, which picks a converter by type and yields nothing for
 * events the game has no use for. What remains is queued in order of arrival, except presses
 * claimed by a control.
 */
#include "engine/window/sdl_input.h"

#include <utility>

namespace tessaro::engine {
namespace {

// Right is 1 and middle 2, unlike SDL's own order, in which middle comes before right.
std::optional<int> PointerButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return std::nullopt;
  }
}

std::optional<KeyCode> GameKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_e:
      return KeyCode::E;
    case SDLK_m:
      return KeyCode::M;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& button, glm::vec2 scale) {
  const std::optional<int> pointer = PointerButton(button.button);
  if (!pointer) return std::nullopt;
  const glm::vec2 position = glm::vec2(button.x, button.y) * scale;
  if (button.type == SDL_MOUSEBUTTONDOWN) return PointerPressed{*pointer, position};
  return PointerReleased{*pointer, position};
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) {
  // The sym is the key's meaning in the current keyboard layout, so E is wherever the layout puts
  // that letter.
  const std::optional<KeyCode> code = GameKey(key.keysym.sym);
  // Repeats sent while a key is held are dropped, so one hold gives one KeyPressed.
  if (!code || key.repeat != 0) return std::nullopt;
  if (key.type == SDL_KEYDOWN) return KeyPressed{*code};
  return KeyReleased{*code};
}

float WheelNotches(const SDL_MouseWheelEvent& wheel) {
  const float notches = wheel.preciseY;
  // A flipped wheel reports its movement with the sign reversed, as under natural scrolling;
  // negating it gives both settings the same sense. The value can be a fraction of a notch.
  return wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, glm::vec2 pixelsPerPoint) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return PointerMoved{glm::vec2(event.motion.x, event.motion.y) * pixelsPerPoint,
                          glm::vec2(event.motion.xrel, event.motion.yrel) * pixelsPerPoint};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FromButton(event.button, pixelsPerPoint);
    case SDL_MOUSEWHEEL:
      return WheelScrolled{WheelNotches(event.wheel)};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FromKey(event.key);
    default:
      return std::nullopt;
  }
}

void SdlInput::Handle(const SDL_Event& event, glm::vec2 pixelsPerPoint,
                      const ControlAt& controlAt) {
  const std::optional<InputEvent> input = ToInputEvent(event, pixelsPerPoint);
  if (!input) return;
  const auto* press = std::get_if<PointerPressed>(&*input);
  // The position is already in drawable pixels, as controlAt expects: a press at point (100, 50)
  // with a scale of 2 is tested at (200, 100).
  if (press != nullptr && controlAt(press->position)) return;
  pending_.push_back(*input);
}

std::vector<InputEvent> SdlInput::PollEvents() {
  // Hands over the queue and leaves an empty one, so an event is delivered once.
  return std::exchange(pending_, {});
}

}  // namespace tessaro::engine

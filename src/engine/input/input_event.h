#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <variant>

namespace tessaro::engine {

// The keyboard keys the game reads. A window backend maps its own key codes onto these.
enum class KeyCode : std::int32_t {
  E,
  M,
  LeftControl,
};

// What an input device reports. Screen points are in pixels with the origin at the top left of
// the screen and y growing downwards. Pointer button 0 is the primary button (the left mouse
// button, or a finger on a touch screen); 1 is the right, 2 the middle button.

struct PointerMoved {
  glm::vec2 position;
  glm::vec2 delta;  // pixels moved since the previous report
};

struct PointerPressed {
  int button = 0;
  glm::vec2 position;
};

struct PointerReleased {
  int button = 0;
  glm::vec2 position;
};

struct WheelScrolled {
  float notches = 0.0f;  // positive when turned away from the player
};

struct KeyPressed {
  KeyCode key;
};

struct KeyReleased {
  KeyCode key;
};

// The device's acceleration in units of g, in the screen's frame: x to the right, y up along the
// screen, z out of the back of the device. A phone lying face up reads (0, 0, -1).
struct AccelerationMeasured {
  glm::vec3 acceleration;
};

using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, WheelScrolled,
                                KeyPressed, KeyReleased, AccelerationMeasured>;

}  // namespace tessaro::engine

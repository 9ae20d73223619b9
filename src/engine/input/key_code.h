#pragma once

#include <cstdint>

namespace tessaro::engine {

// The keyboard keys the game reads. A window backend maps its own key codes onto these.
enum class KeyCode : std::int32_t {
  E,
  LeftControl,
};

}  // namespace tessaro::engine

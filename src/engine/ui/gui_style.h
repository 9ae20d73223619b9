#pragma once

#include <cstdint>

#include "engine/scene/color.h"

namespace tessaro::engine {

enum class FontStyle : std::int32_t { normal, bold, italic, boldAndItalic };

// How an immediate-mode label is drawn.
struct GUIStyle {
  std::int32_t fontSize = 14;  // pixels
  FontStyle fontStyle = FontStyle::normal;
  Color textColor{1.0f, 1.0f, 1.0f, 1.0f};

  bool operator==(const GUIStyle&) const = default;
};

}  // namespace tessaro::engine

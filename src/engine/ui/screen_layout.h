#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/scene/field_visitor.h"
#include "engine/ui/rect.h"

namespace tessaro::engine {

// The screen that the interface is laid out on: its size in pixels and how much larger than at
// the reference size (1280x720 on an ordinary screen) controls and text are drawn.
struct ScreenLayout {
  float width = 1280.0f;
  float height = 720.0f;
  float scale = 1.0f;

  bool operator==(const ScreenLayout&) const = default;
};

// The scale for a drawable of this size on a screen of this many dots per inch: the drawable's
// share of the reference size, at least half and at most four times, and never smaller than a
// high-density screen needs for its text to read as on an ordinary one.
float InterfaceScale(float width, float height, float dotsPerInch);

// The corner or edge of the screen that a control's rectangle is measured from.
enum class ScreenAnchor : std::int32_t { topLeft, topRight, bottomLeft, bottomRight, top, bottom };

inline std::span<const EnumEntry> EnumEntries(ScreenAnchor) {
  static constexpr std::array<EnumEntry, 6> kEntries{{{"topLeft", 0},
                                                      {"topRight", 1},
                                                      {"bottomLeft", 2},
                                                      {"bottomRight", 3},
                                                      {"top", 4},
                                                      {"bottom", 5}}};
  return kEntries;
}

// Where a rectangle written for the reference size lands on the screen: scaled, and its x and y
// read as the distances from the anchor's edges to the rectangle's near edges (for top and
// bottom, x is the offset from the screen's middle to the rectangle's middle).
Rect Placed(const Rect& rect, ScreenAnchor anchor, const ScreenLayout& layout);

}  // namespace tessaro::engine

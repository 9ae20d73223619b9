/*
 * Derives one scale from the screen's size and density, then uses it to turn reference-size
 * rectangles into screen pixels.
 */
#include "engine/ui/screen_layout.h"

#include <algorithm>

namespace tessaro::engine {

namespace {
constexpr float kReferenceWidth = 1280.0f;
constexpr float kReferenceHeight = 720.0f;
constexpr float kOrdinaryDotsPerInch = 96.0f;
}  // namespace

float InterfaceScale(float width, float height, float dotsPerInch) {
  // The smaller ratio lets the layout fit both ways: 1920x720 gives 1, not 1.5.
  const float bySize = std::min(width / kReferenceWidth, height / kReferenceHeight);
  // Below the reference size text shrinks with the window, but a dense screen keeps it legible.
  const float density = std::clamp(dotsPerInch / kOrdinaryDotsPerInch, 1.0f, 3.0f);
  // At 640x360 and 192 dots per inch, bySize is 0.5 but density is 2, so the scale is 1.
  return std::clamp(std::max(bySize, 0.5f * density), 0.5f, 4.0f);
}

Rect Placed(const Rect& rect, ScreenAnchor anchor, const ScreenLayout& layout) {
  const float s = layout.scale;
  Rect placed{rect.x * s, rect.y * s, rect.width * s, rect.height * s};
  const bool right = anchor == ScreenAnchor::topRight || anchor == ScreenAnchor::bottomRight;
  const bool bottom = anchor == ScreenAnchor::bottomLeft || anchor == ScreenAnchor::bottomRight ||
                      anchor == ScreenAnchor::bottom;
  const bool middle = anchor == ScreenAnchor::top || anchor == ScreenAnchor::bottom;
  // At scale 1 on a 1280 wide screen, x 10 and width 100 give 1280 - 10 - 100 = 1170.
  if (right) placed.x = layout.width - placed.x - placed.width;
  if (middle) placed.x = (layout.width - placed.width) / 2 + placed.x;
  if (bottom) placed.y = layout.height - placed.y - placed.height;
  return placed;
}

}  // namespace tessaro::engine

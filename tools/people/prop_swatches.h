#pragma once

#include <array>

#include "people/painting.h"
#include "people/sheet.h"

namespace tessaro::people {

// The props share one picture of colour swatches in a 4 x 4 grid; each part of a prop maps onto
// the middle of its swatch.
enum PropColour : int {
  kPaper,
  kFilter,
  kEmber,
  kGunMetal,
  kGunGrip,
  kAxeRed,
  kSteel,
  kHandleYellow,
  kCrowbarRed,
  kDarkSteel,
  kPropColourCount
};

inline constexpr std::array<std::uint32_t, kPropColourCount> kPropColours = {
    0xF2EFE6, 0xD98A3A, 0xFF5A1F, 0x2B2D31, 0x1A1B1E, 0xC8231E, 0xC9CDD2, 0xE0B12E,
    0xB5241C, 0x55595F};

constexpr UvRect Swatch(PropColour colour) {
  const float u = (static_cast<float>(colour % 4) + 0.5f) / 4.0f;
  const float v = (static_cast<float>(colour / 4) + 0.5f) / 4.0f;
  return {u, v, u, v};
}

}  // namespace tessaro::people

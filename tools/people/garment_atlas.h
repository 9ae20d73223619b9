#pragma once

#include "people/sheet.h"

namespace tessaro::people {

// Where the parts of a garment land in its picture, the same for every garment, outfit and hat,
// so that one painter can follow them: the torso (round it with the front in the middle, from
// the neck down to the hem), the sleeves (from the shoulder down to the cuff), the legs (from
// the waist down to the hem), the shoes (round the foot with the sole at the sides, from the
// heel to the toes), a hat's crown (round it, from its edge up to the top), its brim, its band
// (or a mask's front) and a strip for badges and buttons.
inline constexpr UvRect kTorsoArea{0.0f, 0.0f, 0.5f, 0.5f};
inline constexpr UvRect kSleeveArea{0.5f, 0.0f, 0.75f, 0.5f};
inline constexpr UvRect kLegArea{0.0f, 0.5f, 0.5f, 1.0f};
inline constexpr UvRect kShoeArea{0.5f, 0.5f, 0.75f, 1.0f};
inline constexpr UvRect kCrownArea{0.75f, 0.0f, 1.0f, 0.5f};
inline constexpr UvRect kBrimArea{0.75f, 0.5f, 1.0f, 0.75f};
inline constexpr UvRect kBandArea{0.75f, 0.75f, 1.0f, 0.95f};
inline constexpr UvRect kBadgeArea{0.75f, 0.95f, 1.0f, 1.0f};

// The part of `area` from fraction `from` to `to` down it.
constexpr UvRect Slice(const UvRect& area, float from, float to) {
  return {area.u0, area.v0 + (area.v1 - area.v0) * from, area.u1,
          area.v0 + (area.v1 - area.v0) * to};
}

}  // namespace tessaro::people

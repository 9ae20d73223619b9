#include "people/garment_painting.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace tessaro::people {

void DressArea(Picture& picture, const ClothArea& area, const Fabric& fabric) {
  Dress(picture, area.uv, area.metres, fabric);
}

Picture Cloth(const Fabric& fabric) {
  Picture picture(kGarmentSize, fabric({0.0f, 0.0f}));
  for (const ClothArea* area : {&kTorso, &kSleeve, &kLegs, &kShoes, &kCrown, &kBrim, &kBand, &kBadge}) {
    DressArea(picture, *area, fabric);
  }
  return picture;
}

void Band(Picture& picture, const ClothArea& area, float from, float to, Colour colour) {
  Shade(picture, area.uv, [&](glm::vec2 local, Colour was) {
    return local.y >= from && local.y < to ? colour : was;
  });
}

void Mark(Picture& picture, const ClothArea& area, const std::function<bool(glm::vec2 at)>& shape,
          Colour colour) {
  Shade(picture, area.uv, [&](glm::vec2 local, Colour was) {
    return shape(local * area.metres) ? colour : was;
  });
}

void Spot(Picture& picture, const ClothArea& area, glm::vec2 at, float radius, Colour colour) {
  Mark(picture, area, [=](glm::vec2 p) { return glm::length(p - at) <= radius; }, colour);
}

void Buttons(Picture& picture, float from, float to, int count, Colour colour, float aside) {
  for (int k = 0; k < count; ++k) {
    const float y = count == 1 ? from : from + (to - from) * k / (count - 1);
    Spot(picture, kTorso, {kChestMiddle + aside, y}, 0.011f, colour);
  }
}

// Round the foot the sole lies at both ends of u (the bottom of the foot), the top of the foot
// in the middle; down the area the shaft comes first (a fifth), then the foot from heel to toe.
void PaintShoe(Picture& picture, const UvRect& area, const ShoeLook& look) {
  Shade(picture, area, [&](glm::vec2 local, Colour) {
    const float round = std::abs(local.x - 0.5f);  // 0.5 at the sole, 0 on top
    if (local.y < 0.2f) {
      const bool lace = look.laces && round < 0.06f && std::fmod(local.y * 60.0f, 2.0f) < 1.0f;
      return lace ? look.detail : look.collar;
    }
    const float along = (local.y - 0.2f) / 0.8f;  // heel 0, toe 1
    if (round > 0.5f - look.soleHeight) return look.sole;
    if (look.toeCap && along > 0.82f) return look.detail;
    if (look.laces && round < 0.07f && along > 0.3f && along < 0.62f) {
      return std::fmod(along * 40.0f, 2.0f) < 1.0f ? look.detail : look.upper * 0.8f;
    }
    if (look.sideStripe && std::abs(round - 0.25f) < 0.04f && along > 0.25f && along < 0.75f) {
      return look.detail;
    }
    return look.upper;
  });
}

}  // namespace tessaro::people

#pragma once

#include <functional>

#include "people/fabrics.h"
#include "people/garment_atlas.h"

namespace tessaro::people {

inline constexpr int kGarmentSize = 128;

// An area of the garment layout and how many metres of the body it spans (round the part, down
// it), so that patterns keep their size from one part to the next.
struct ClothArea {
  UvRect uv;
  glm::vec2 metres;
};

inline constexpr ClothArea kTorso{kTorsoArea, {0.9f, 0.6f}};
inline constexpr ClothArea kSleeve{kSleeveArea, {0.32f, 0.55f}};
inline constexpr ClothArea kLegs{kLegArea, {0.55f, 0.9f}};
inline constexpr ClothArea kShoes{kShoeArea, {0.3f, 0.3f}};
inline constexpr ClothArea kCrown{kCrownArea, {0.75f, 0.15f}};
inline constexpr ClothArea kBrim{kBrimArea, {0.75f, 0.08f}};
inline constexpr ClothArea kBand{kBandArea, {0.75f, 0.06f}};
inline constexpr ClothArea kBadge{kBadgeArea, {0.75f, 0.02f}};
// The middle of the front, metres round the torso area; the person's left is further round
// (a badge on the left breast is at kChestMiddle + 0.1).
inline constexpr float kChestMiddle = 0.45f;

// A garment picture with every area of the layout in `fabric`.
Picture Cloth(const Fabric& fabric);
void DressArea(Picture& picture, const ClothArea& area, const Fabric& fabric);

// A band across an area from fraction `from` to `to` down it.
void Band(Picture& picture, const ClothArea& area, float from, float to, Colour colour);
// Whatever `shape` holds of the area (in its metres) in `colour`.
void Mark(Picture& picture, const ClothArea& area, const std::function<bool(glm::vec2 at)>& shape,
          Colour colour);
// A round mark of `radius` metres at `at` on the area.
void Spot(Picture& picture, const ClothArea& area, glm::vec2 at, float radius, Colour colour);
// Buttons down the front of the torso, from `from` to `to` metres below the neck, `aside`
// metres off the middle.
void Buttons(Picture& picture, float from, float to, int count, Colour colour, float aside = 0.0f);

// A shoe over `area`: its top in `upper`, the sole in `sole`, laces, a toe cap or a stripe in
// `detail`, the shaft (up the ankle) in `collar`.
struct ShoeLook {
  Colour upper;
  Colour sole;
  Colour detail;
  Colour collar;
  bool laces = true;
  bool toeCap = false;
  bool sideStripe = false;
  float soleHeight = 0.14f;  // of the way round the foot, at either side of the sole line
};
void PaintShoe(Picture& picture, const UvRect& area, const ShoeLook& look);

}  // namespace tessaro::people

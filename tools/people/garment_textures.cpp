// The casual clothes' pictures: each family a run of distinct colours and patterns (plain,
// stripes, checks, dots, two-tone, prints), painted over the garment layout so that hems, cuffs,
// collars, buttons and pockets land where the pieces put them.
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "people/garment_painting.h"
#include "people/prop_swatches.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

// Side of the pictures that are not laid out by Cloth: scarf, shoes, chains, glasses and props.
constexpr int kSmall = 64;
const Colour kWhite = Hex(0xF4F2EC);
const Colour kNavy = Hex(0x1F2D4F);
const Colour kBlack = Hex(0x1E1E22);

// A top's cloth and its finish: a chest print, trimmed edges, sleeves of another colour.
enum class TopStyle { kPlain, kStripes, kThinStripes, kRinger, kRaglan, kTwoTone, kDots,
                      // kRinger, kRaglan, kStar, kCircle, kHeart and kBand have no case in
                      // TopFabric: they start as plain base cloth and get their look from
                      // FinishTop, so a picture that skips FinishTop shows them as plain.
                      kStar, kCircle, kHeart, kChecks, kBand };

// Both colours are packed as Hex takes them. A kPlain look never reads `second`, so its value
// there has no effect on the picture.
struct TopLook {
  std::uint32_t base;
  std::uint32_t second;
  TopStyle style;
};

Fabric TopFabric(const TopLook& look) {
  const Colour base = Hex(look.base);
  const Colour second = Hex(look.second);
  switch (look.style) {
    case TopStyle::kStripes: return Stripes(base, second, 0.07f, 0.035f);
    case TopStyle::kThinStripes: return Stripes(base, second, 0.045f, 0.012f);
    // The two-tone cloth takes `second` as its first fabric and `base` as its second, the reverse
    // of the argument order in the other cases.
    case TopStyle::kTwoTone: return TwoTone(Plain(second), Plain(base), 0.22f);
    case TopStyle::kDots: return Dots(base, second, 0.06f, 0.013f);
    case TopStyle::kChecks: return Gingham(base, second, 0.06f, 0.028f);
    default: return Plain(base);
  }
}

// A five-pointed star standing up (y runs down the picture).
bool Star(glm::vec2 p, float radius) {
  // The angle is measured from straight up the picture, since both coordinates are negated: p =
  // (0, -r) gives 0, which puts one tip at the top.
  const float angle = std::atan2(-p.x, -p.y);
  const float sector = 2.0f * 3.1415927f / 5.0f;
  // Folds the five points onto one, leaving `a` within 36 degrees either side of a tip. The star
  // is symmetric left to right, so taking abs first loses nothing, and it keeps fmod from
  // returning a negative remainder. The abs of the sine below then folds the two halves of the
  // point together.
  const float a = std::fmod(std::abs(angle) + 0.5f * sector, sector) - 0.5f * sector;
  const glm::vec2 q = glm::length(p) * glm::vec2(std::cos(a), std::abs(std::sin(a)));
  // The edge from the tip (radius, 0) to the inner corner at half a sector.
  const glm::vec2 tip{radius, 0.0f};
  // How deep the notches between the points go: with a radius of 0.07 the tips reach 0.07 and the
  // inner corners 0.0294.
  const float inner = radius * 0.42f;
  const glm::vec2 corner{inner * std::cos(0.5f * sector), inner * std::sin(0.5f * sector)};
  const glm::vec2 edge = corner - tip;
  // A cross product tells which side of the edge q is on. At the centre it comes to edge.y *
  // radius, which is positive, so the sign for inside is positive or zero and the edge itself
  // counts as inside.
  return edge.x * (q.y - tip.y) - edge.y * (q.x - tip.x) >= 0.0f;
}

// `radius` is a scale, not an exact half width, and must not be zero.
bool Heart(glm::vec2 p, float radius) {
  const glm::vec2 q = p / radius;
  const float x = q.x;
  // Turns y to point up and puts the curve's origin a quarter radius below p = 0. On the middle
  // line the heart spans y = -0.742 to 0.742, so with a radius of 0.07 it runs from about 0.034
  // above the given point to 0.069 below it.
  const float y = -q.y + 0.25f;
  const float f = x * x + y * y - 0.55f;
  return f * f * f - x * x * y * y * y <= 0.0f;
}

// The finish shared by every top: prints on the chest, trims at the neck and cuffs.
void FinishTop(Picture& picture, const TopLook& look) {
  const Colour second = Hex(look.second);
  // In metres on the torso area, as Mark and Spot expect: the middle of the front, 0.17 below the
  // neck. Band takes fractions of the area's depth instead.
  const glm::vec2 chest{kChestMiddle, 0.17f};
  switch (look.style) {
    case TopStyle::kRinger:
      // Five hundredths of the torso's 0.6 m make a 3 cm neck trim; the last tenth of the sleeve's
      // 0.55 m makes a 5.5 cm cuff.
      Band(picture, kTorso, 0.0f, 0.05f, second);
      Band(picture, kSleeve, 0.9f, 1.0f, second);
      break;
    case TopStyle::kRaglan: DressArea(picture, kSleeve, Plain(second)); break;
    case TopStyle::kStar:
      Mark(picture, kTorso, [chest](glm::vec2 p) { return Star(p - chest, 0.07f); }, second);
      break;
    case TopStyle::kCircle:
      // The ring is a disc with a smaller disc of the base colour on top, which leaves 2.5 cm of
      // `second` showing. Swapping the two calls would give a full disc.
      Spot(picture, kTorso, chest, 0.065f, second);
      Spot(picture, kTorso, chest, 0.04f, Hex(look.base));
      break;
    case TopStyle::kHeart:
      Mark(picture, kTorso, [chest](glm::vec2 p) { return Heart(p - chest, 0.07f); }, second);
      break;
    case TopStyle::kBand: Band(picture, kTorso, 0.25f, 0.38f, second); break;
    default: break;
  }
}

// The cloth has to come first: it fills every area of the layout and would cover the prints and
// trims.
Picture TopPicture(const TopLook& look) {
  Picture picture = Cloth(TopFabric(look));
  FinishTop(picture, look);
  return picture;
}

// Legwear: a cloth, a belt at the waist, a darker hem.
Picture LegPicture(const Fabric& fabric, Colour belt) {
  Picture picture = Cloth(fabric);
  // A hundredth of the leg area's 0.9 m, so the belt is 9 mm deep.
  Band(picture, kLegs, 0.0f, 0.01f, belt);
  return picture;
}

// Scales the colour by `by`, so a smaller factor gives a darker shade and 1 leaves it as it is.
Colour Darker(Colour c, float by = 0.7f) { return c * by; }

}  // namespace

// `index` is a row of the table, 0 to 20, and is not checked. The row order decides which picture
// carries which look.
Picture PaintTShirt(int index) {
  using S = TopStyle;
  constexpr std::array<TopLook, 21> kLooks = {{
      {0xD7332E, 0xF4F2EC, S::kPlain},       {0x2E6FC2, 0xF4F2EC, S::kPlain},
      {0xF4F2EC, 0x1F2D4F, S::kThinStripes}, {0xF2C230, 0x1E1E22, S::kStar},
      {0x3B9C5A, 0xF4F2EC, S::kCircle},      {0xF4F2EC, 0xD7332E, S::kHeart},
      {0x1E1E22, 0xF2C230, S::kStar},        {0xF28C28, 0x1F2D4F, S::kRinger},
      {0x8F59B8, 0xF4F2EC, S::kStripes},     {0x9AA3AD, 0x2E6FC2, S::kRaglan},
      {0xE86FA0, 0xF4F2EC, S::kDots},        {0x1F2D4F, 0xD7332E, S::kTwoTone},
      {0x58C4C6, 0x1F2D4F, S::kBand},        {0xF4F2EC, 0x3B9C5A, S::kRinger},
      {0xB0302A, 0xF2C230, S::kCircle},      {0x6D8C3C, 0xE8DFC6, S::kStripes},
      {0xF4F2EC, 0x2E6FC2, S::kRaglan},      {0x2B2B2F, 0xE85D9C, S::kHeart},
      {0xF5E6A8, 0xC2562E, S::kThinStripes}, {0x3A4FA0, 0xF4F2EC, S::kDots},
      {0xC4462E, 0x1F2D4F, S::kTwoTone},
  }};
  return TopPicture(kLooks[index]);
}

Picture PaintTankTop(int index) {
  using S = TopStyle;
  // Rows 0 to 10, looked up unchecked. These go through TopPicture like the T-shirts, so every
  // TopStyle may be used here.
  constexpr std::array<TopLook, 11> kLooks = {{
      {0xF4F2EC, 0xF4F2EC, S::kPlain},      {0x1E1E22, 0x1E1E22, S::kPlain},
      {0xD7332E, 0xF4F2EC, S::kPlain},      {0xF2C230, 0x1E1E22, S::kStar},
      {0xF4F2EC, 0x2E6FC2, S::kStripes},    {0x7CC3E8, 0xF4F2EC, S::kPlain},
      {0x3B9C5A, 0xF2C230, S::kBand},       {0xE86FA0, 0xF4F2EC, S::kDots},
      {0xF28C28, 0xF4F2EC, S::kThinStripes}, {0x1F2D4F, 0xF4F2EC, S::kStripes},
      {0x9AA3AD, 0xD7332E, S::kCircle},
  }};
  return TopPicture(kLooks[index]);
}

// Shirts: plain, striped and checked cloths, with a collar, buttons and a breast pocket.
Picture PaintShirt(int index) {
  using S = TopStyle;
  // Rows 0 to 13. This table uses TopFabric without FinishTop, so only styles that are cloths in
  // themselves (plain, thin stripes, dots, checks) show up here.
  constexpr std::array<TopLook, 14> kLooks = {{
      {0xF4F2EC, 0xD9D6CC, S::kPlain},       {0xA9C8E8, 0x7FA6D1, S::kPlain},
      {0xF3C6CF, 0xE8A0AE, S::kPlain},       {0xB8281F, 0x1E1E22, S::kChecks},
      {0xF4F2EC, 0x3A6FC2, S::kChecks},      {0x2F6B3F, 0x1E2A20, S::kChecks},
      {0xF4F2EC, 0x3A5FA8, S::kThinStripes}, {0xF2DC7A, 0xD9B94A, S::kPlain},
      {0x8A9099, 0x6B717A, S::kPlain},       {0x1F2D4F, 0x33456E, S::kPlain},
      {0x2AA39A, 0xF4E3A1, S::kDots},        {0xC7B3E0, 0xA08CC4, S::kPlain},
      {0x4F6E9C, 0x3D5A84, S::kChecks},      {0xF4F2EC, 0xC23B30, S::kThinStripes},
  }};
  const TopLook& look = kLooks[index];
  Picture picture = Cloth(TopFabric(look));
  // Collar, cuffs, button strip and pocket share this shade of the base, which sets them off even
  // on a plain shirt.
  const Colour edge = Darker(Hex(look.base), 0.85f);
  // The standing collar of the shirt piece takes its picture from the slice 0 to 0.04 of the torso
  // area, so this band must reach at least that far down.
  Band(picture, kTorso, 0.0f, 0.06f, edge);
  Band(picture, kSleeve, 0.92f, 1.0f, edge);
  // A strip 2.4 cm wide down the middle of the front. It is painted before the buttons, which
  // would otherwise vanish under it.
  Mark(picture, kTorso, [](glm::vec2 p) { return std::abs(p.x - kChestMiddle) < 0.012f; }, edge);
  Buttons(picture, 0.06f, 0.52f, 6, Hex(0xEDEAE0));
  // The breast pocket, 8 cm square: 0.48 to 0.56 round the torso and 0.12 to 0.2 down. Its centre
  // is 7 cm past kChestMiddle, which is the person's left, and it starts clear of the button
  // strip, which ends at 0.462.
  Mark(picture, kTorso,
       [](glm::vec2 p) { return std::abs(p.x - 0.52f) < 0.04f && p.y > 0.12f && p.y < 0.2f; },
       edge);
  return picture;
}

// Knitted pullovers: ribbed hem, cuffs and neck; plain, striped, argyle, a patterned band.
Picture PaintPullover(int index) {
  struct Look {
    std::uint32_t base;
    std::uint32_t second;
    int kind;  // 0 plain, 1 stripes, 2 argyle, 3 zigzag band, 4 two-tone, 5 dots
  };
  constexpr std::array<Look, 17> kLooks = {{
      {0xC23B30, 0xF4F2EC, 0}, {0x1F2D4F, 0xF4F2EC, 0}, {0x3D7A4A, 0xE8DFC6, 0},
      {0x8D939A, 0x5A5F66, 0}, {0xE8DFC6, 0x8A6A48, 0}, {0xD9A431, 0x6B4A20, 0},
      {0x7A2436, 0xE8C8A0, 0}, {0x2A8A8C, 0xF4F2EC, 0}, {0x2E4F8F, 0xD9C25A, 2},
      {0x7A5A3C, 0xE8DFC6, 2}, {0x1F2D4F, 0xF4F2EC, 1}, {0xD7332E, 0xF2C230, 1},
      {0xB52A2A, 0xF4F2EC, 3}, {0x8D939A, 0x3A6FC2, 4}, {0x3A3F8F, 0xF2A0B8, 5},
      {0x26262A, 0x6A6A72, 0}, {0xE8742A, 0x5A2A14, 3},
  }};
  const Look& look = kLooks[index];
  const Colour base = Hex(look.base);
  const Colour second = Hex(look.second);
  // The fine two-shade knit stays for kinds 0 and 3; the other kinds replace it below.
  Fabric fabric = Stripes(base, Darker(base, 0.92f), 0.012f, 0.006f, false);
  if (look.kind == 1) fabric = Stripes(base, second, 0.08f, 0.04f);
  if (look.kind == 2) fabric = Diamonds(base, Darker(second, 0.9f), second, 0.15f, 0.18f);
  if (look.kind == 4) fabric = TwoTone(Plain(second), Plain(base), 0.25f);
  if (look.kind == 5) fabric = Dots(base, second, 0.07f, 0.014f);
  Picture picture = Cloth(fabric);
  if (look.kind == 3) {
    Band(picture, kTorso, 0.18f, 0.36f, second);
    // A zigzag in the base colour over the band of `second`. `tooth` swings between 0 and 0.03
    // every 6 cm: at x = 0 the line covers 0.17 to 0.22, at x = 0.03 it covers 0.14 to 0.19. The
    // torso's 0.9 m hold exactly 15 teeth, so the pattern meets itself where the area closes;
    // another tooth width should also divide 0.9.
    Mark(picture, kTorso, [](glm::vec2 p) {
           const float tooth = std::abs(std::fmod(p.x, 0.06f) - 0.03f);
           return p.y > 0.14f + tooth && p.y < 0.19f + tooth;
         }, base);
    Band(picture, kSleeve, 0.3f, 0.42f, second);
  }
  // The ribbing goes on last so that stripes, diamonds and dots stop at the neck, hem and cuffs.
  const Colour rib = Darker(base, 0.82f);
  Band(picture, kTorso, 0.0f, 0.05f, rib);
  Band(picture, kTorso, 0.92f, 1.0f, rib);
  Band(picture, kSleeve, 0.9f, 1.0f, rib);
  return picture;
}

// Trousers: jeans, chinos, cords, checks, stripes and plain colours.
Picture PaintTrousers(int index) {
  const Colour belt = Hex(0x3A2A1E);
  // The cloths differ in kind as well as colour, so each index has its own case in place of a
  // table row.
  switch (index) {
    case 0: return LegPicture(Twill(Hex(0x2F4D7E), Hex(0x3C5D92), 0.01f), belt);
    case 1: return LegPicture(Twill(Hex(0x4A6EA3), Hex(0x5A7FB5), 0.01f), belt);
    case 2: return LegPicture(Twill(Hex(0x1C2A44), Hex(0x25365A), 0.01f), belt);
    case 3: return LegPicture(Twill(Hex(0x222226), Hex(0x2E2E33), 0.01f), kBlack);
    case 4: return LegPicture(Plain(Hex(0xC9B48A)), belt);
    case 5: return LegPicture(Plain(Hex(0x6E737A)), kBlack);
    case 6: return LegPicture(Plain(kNavy), kBlack);
    case 7: return LegPicture(Plain(Hex(0x5E6B3A)), belt);
    case 8: return LegPicture(Stripes(Hex(0x7A5232), Hex(0x694429), 0.012f, 0.005f, false), belt);
    case 9: return LegPicture(Plain(Hex(0xA8322C)), kBlack);
    case 10: return LegPicture(Plain(Hex(0xE8E4DA)), belt);
    case 11: return LegPicture(Gingham(Hex(0x8A2A2A), Hex(0x1E3A2A), 0.08f, 0.03f), kBlack);
    case 12: return LegPicture(Stripes(Hex(0x4A4E55), Hex(0x9AA0A8), 0.03f, 0.004f, false), kBlack);
    case 13: return LegPicture(Plain(Hex(0x8FB6D8)), belt);
    // Index 14, and also any index without a case.
    default: return LegPicture(Plain(Hex(0x4A3328)), kBlack);
  }
}

Picture PaintShortpants(int index) {
  const Colour belt = Hex(0x3A2A1E);
  // Painted by the same LegPicture as trousers. The shorter leg comes from the piece's hem, 0.6
  // against 0.1, and not from the picture.
  switch (index) {
    case 0: return LegPicture(Plain(Hex(0xC9B48A)), belt);
    case 1: return LegPicture(Twill(Hex(0x4A6EA3), Hex(0x5A7FB5), 0.01f), belt);
    case 2: return LegPicture(Plain(Hex(0xC23B30)), kWhite);
    case 3: return LegPicture(Plain(kNavy), kWhite);
    case 4: return LegPicture(Gingham(Hex(0xF4F2EC), Hex(0x3A8F5A), 0.07f, 0.03f), belt);
    case 5: return LegPicture(Stripes(Hex(0xF4F2EC), Hex(0x2E6FC2), 0.06f, 0.025f, false), kNavy);
    case 6: return LegPicture(Dots(Hex(0x2AA39A), Hex(0xF2C230), 0.06f, 0.014f), belt);
    case 7: return LegPicture(Plain(Hex(0xF2C230)), belt);
    case 8: return LegPicture(Plain(Hex(0x5E8C3A)), belt);
    case 9: return LegPicture(Plain(Hex(0x8D939A)), kBlack);
    default: return LegPicture(Plain(Hex(0xE8742A)), belt);
  }
}

Picture PaintScarf(int index) {
  constexpr std::array<std::array<std::uint32_t, 2>, 11> kColours = {{
      {0xC23B30, 0xF4F2EC}, {0x1F2D4F, 0xF2C230}, {0xA8282A, 0x1E3A2A}, {0x2F6B3F, 0x1F2D4F},
      {0x8D939A, 0x8D939A}, {0xD7332E, 0xD7332E}, {0x2E6FC2, 0x2E6FC2}, {0xE8DFC6, 0x7A5A3C},
      {0x6A3F8F, 0xE8C8F0}, {0xE8742A, 0xF4F2EC}, {0x2F8F4A, 0xF4F2EC},
  }};
  const Colour a = Hex(kColours[index][0]);
  const Colour b = Hex(kColours[index][1]);
  const int kind = index % 4;
  // The first test that holds wins. Indices 2, 6 and 10 are gingham by kind, and 3 is by
  // exception; 4 and 5, with one colour given twice, get a fine stripe in two shades; 7 is
  // checked; 0, 1, 8 and 9 have broad stripes.
  Fabric fabric = kind == 2 || index == 3 ? Gingham(a, b, 0.12f, 0.04f)
                  : a == b               ? Stripes(a, Darker(a, 0.88f), 0.02f, 0.01f, false)
                  : kind == 3             ? Checks(a, b, 0.06f)
                                          : Stripes(a, b, 0.1f, 0.05f, false);
  Picture picture(kSmall, a);
  // The scarf has a picture of its own, not the garment layout, so the fabric covers all of it at
  // 0.6 m each way. The ring round the neck uses the top half and the hanging end the bottom half.
  Dress(picture, {0.0f, 0.0f, 1.0f, 1.0f}, {0.6f, 0.6f}, fabric);
  return picture;
}

// Sneakers with white soles and laces, a stripe down the side.
Picture PaintSneakers(int index) {
  constexpr std::array<std::array<std::uint32_t, 2>, 8> kColours = {{
      {0xF4F2EC, 0xD7332E}, {0x26262A, 0xF4F2EC}, {0x2E6FC2, 0xF4F2EC}, {0xD7332E, 0xF4F2EC},
      {0x3B9C5A, 0xF2C230}, {0x8D939A, 0xF28C28}, {0xF2C230, 0x26262A}, {0xE86FA0, 0xF4F2EC},
  }};
  const Colour upper = Hex(kColours[index][0]);
  const Colour detail = Hex(kColours[index][1]);
  Picture picture(kSmall, upper);
  // The shoe fills the whole picture because the shoe pieces are mapped with kWhole. The values
  // follow the field order of ShoeLook: upper, sole, detail, collar, laces, toe cap, side stripe,
  // sole height.
  PaintShoe(picture, {0.0f, 0.0f, 1.0f, 1.0f},
            {upper, kWhite, detail, detail, true, true, true, 0.16f});
  return picture;
}

Picture PaintBoots(int index) {
  constexpr std::array<std::uint32_t, 7> kLeather = {0x7A4A26, 0x4A2E1C, 0x26262A, 0xB07A42,
                                                     0x5E6166, 0x4E5A30, 0x6E2430};
  const Colour leather = Hex(kLeather[index]);
  Picture picture(kSmall, leather);
  // Laces but no toe cap or stripe, the highest sole of the three kinds of shoe, and a shaft
  // slightly darker than the upper.
  PaintShoe(picture, {0.0f, 0.0f, 1.0f, 1.0f},
            {leather, Hex(0x2A2420), Hex(0xD9C8A0), Darker(leather, 0.85f), true, false, false,
             0.18f});
  // The grain goes over the finished shoe; painting the shoe afterwards would cover it.
  picture.Grain(0.04f, 200u + static_cast<std::uint32_t>(index));
  return picture;
}

Picture PaintFlatShoes(int index) {
  constexpr std::array<std::uint32_t, 6> kLeather = {0x1E1E22, 0x6A3E22, 0x6E2430,
                                                     0xB07A42, 0x1F2D4F, 0xEDEAE0};
  const Colour leather = Hex(kLeather[index]);
  Picture picture(kSmall, leather);
  // No laces; a darker toe cap, the lowest sole, and a collar in the leather's own colour so that
  // it does not stand out.
  PaintShoe(picture, {0.0f, 0.0f, 1.0f, 1.0f},
            {leather, Hex(0x3A2E26), Darker(leather, 0.75f), leather, false, true, false, 0.1f});
  return picture;
}

// Fine links: bright and shaded in turn along the chain (the top half); a stone for the
// pendant below.
Picture ChainPicture(Colour metal, Colour stone) {
  Picture picture(kSmall, metal);
  picture.Shade([&](glm::vec2 uv, Colour) {
    // The split at 0.5 matches the pieces: the necklace is mapped to the top half, and the pendant
    // to the single point (0.5, 0.75), so the whole disc takes the stone's colour.
    if (uv.y >= 0.5f) return stone;
    return std::fmod(uv.x * 80.0f, 1.0f) < 0.5f ? metal : Darker(metal, 0.72f);
  });
  return picture;
}

const Colour kGold = Hex(0xE2B43C);
const Colour kSilver = Hex(0xC9CDD2);

Picture PaintChain1(int index) {
  constexpr std::array<std::uint32_t, 4> kMetals = {0xE2B43C, 0xC9CDD2, 0xE0A090, 0x2A2A2E};
  // This chain's piece has no pendant, so the lower half is never shown and simply repeats the
  // metal.
  return ChainPicture(Hex(kMetals[index]), Hex(kMetals[index]));
}

Picture PaintChain2(int index) {
  constexpr std::array<std::array<std::uint32_t, 2>, 3> kLooks = {
      {{0xC9CDD2, 0x3A7FE0}, {0xE2B43C, 0xD02A3A}, {0xB0783A, 0x2FB06A}}};
  // The one chain with a pendant: the second colour of each row is its stone.
  return ChainPicture(Hex(kLooks[index][0]), Hex(kLooks[index][1]));
}

Picture PaintChain3(int index) {
  const Colour metals[] = {kGold, kSilver, Hex(0x26262A)};
  return ChainPicture(metals[index], metals[index]);
}

// Frames on the left half, lenses on the right: three pairs of sunglasses, three of clear
// glasses whose lenses are see-through.
Picture PaintGlasses(int index) {
  constexpr std::array<std::array<std::uint32_t, 2>, 6> kLooks = {{
      {0x1E1E22, 0x202830}, {0x6A3E22, 0x4A3020}, {0xE2B43C, 0x3A6FA8},
      {0x1E1E22, 0xDDEEFF}, {0xC23B30, 0xDDEEFF}, {0x2E6FC2, 0xDDEEFF},
  }};
  Picture picture(kSmall, Hex(kLooks[index][0]));
  // The same halves as in the glasses piece: rims, arms and bridge are mapped to u below 0.5, the
  // lenses to u above it.
  picture.Rect({0.5f, 0.0f}, {1.0f, 1.0f}, Hex(kLooks[index][1]));
  // Goes by row number, so the clear pairs must stay in rows 3 and up, and a new pair of
  // sunglasses has to be put before them.
  if (index >= 3) picture.SeeThrough([](glm::vec2 uv) { return uv.x >= 0.5f; }, 0.25f);
  return picture;
}

// A red baseball cap with a white front panel.
Picture PaintBaseballCap(int) {
  Picture picture = Cloth(Plain(Hex(0xC23B30)));
  // 0.375 is half of the crown's 0.75 m, so the panel is centred on the area and 18 cm wide.
  Mark(picture, kCrown, [](glm::vec2 p) { return std::abs(p.x - 0.375f) < 0.09f; }, kWhite);
  return picture;
}

Picture PaintBeanie(int) {
  Picture picture = Cloth(Stripes(Hex(0x2F6B9F), Hex(0xF2C230), 0.04f, 0.015f));
  // Cloth has already striped every area, so the band and the brim are dressed again on top of it.
  DressArea(picture, kBand, Stripes(Hex(0x2F6B9F), Hex(0x25557F), 0.01f, 0.005f, false));
  DressArea(picture, kBrim, Plain(Hex(0xF2C230)));
  return picture;
}

Picture PaintFlatCap(int) { return Cloth(Twill(Hex(0x6B5E4E), Hex(0x857563), 0.008f)); }

Picture PaintJacket(int) {
  Picture picture = Cloth(Twill(Hex(0x3F5F8F), Hex(0x4C6C9C), 0.01f));
  // Darker hem and cuffs, 4.2 cm and 4.4 cm deep.
  Band(picture, kTorso, 0.93f, 1.0f, Hex(0x2F4A70));
  Band(picture, kSleeve, 0.92f, 1.0f, Hex(0x2F4A70));
  return picture;
}

Picture PaintProps(int) {
  Picture picture(kSmall, kWhite);
  for (int i = 0; i < kPropColourCount; ++i) {
    // Fills a grid of four by four cells row by row: colour 5 goes to column 1, row 1, starting at
    // (0.25, 0.25). There is room for 16 colours, as number 16 would start at y = 1, below the
    // picture; cells without a colour stay white.
    const glm::vec2 from{static_cast<float>(i % 4) / 4.0f, static_cast<float>(i / 4) / 4.0f};
    picture.Rect(from, from + glm::vec2(0.25f), Hex(kPropColours[i]));
  }
  return picture;
}

}  // namespace tessaro::people

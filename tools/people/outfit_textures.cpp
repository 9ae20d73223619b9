// The work outfits' pictures, each one outfit from neck to shoes with its hat: the details that
// make them read from a few metres away (a banker's lapels and tie, a cook's double row of
// buttons, the farmer's bib and straps, the fireman's reflective bands, the police badge, the
// robber's stripes, the worker's orange vest).
#include <array>
#include <cmath>
#include <glm/common.hpp>

#include "people/garment_painting.h"
#include "people/head_sheets.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

const Colour kWhite = Hex(0xF4F2EC);
const Colour kBlack = Hex(0x1E1E22);
const Colour kGold = Hex(0xE2B43C);
const Colour kReflective = Hex(0xE8EC8A);
const Colour kSilverBand = Hex(0xC9CDD2);

const ShoeLook kBlackShoes{kBlack, Hex(0x2A2420), Hex(0x3A3A40), kBlack, false, true, false, 0.1f};
const ShoeLook kBlackBoots{Hex(0x26262A), Hex(0x141416), Hex(0x55595F), Hex(0x26262A), true,
                           false, false, 0.18f};
const ShoeLook kBrownBoots{Hex(0x6A4226), Hex(0x2A2420), Hex(0xD9C8A0), Hex(0x5A3820), true,
                           false, false, 0.18f};

// Where the neck opening's V of a jacket lies: `depth` metres down the front, `width` across.
bool InVee(glm::vec2 p, float depth, float width) {
  const float across = std::abs(p.x - kChestMiddle);
  return p.y < depth && across < width * (1.0f - p.y / depth);
}

Picture Suit(const Fabric& cloth, const ShoeLook& shoes) {
  Picture picture = Cloth(cloth);
  PaintShoe(picture, kShoeArea, shoes);
  return picture;
}

// A hat wearing `crown`, with `brim`, `band` and `badge` colours.
void PaintHat(Picture& picture, Colour crown, Colour brim, Colour band, Colour badge) {
  DressArea(picture, kCrown, Plain(crown));
  DressArea(picture, kBrim, Plain(brim));
  DressArea(picture, kBand, Plain(band));
  DressArea(picture, kBadge, Plain(badge));
}

// The holes of a robber's mask, with his eyes looking out: where the eyes are across the mask's
// front (which fills the band area) and up it.
void PaintEyeHoles(Picture& picture) {
  const float up = (kEyeS - kMaskBottom) / (kMaskTop - kMaskBottom);
  for (float side : {-1.0f, 1.0f}) {
    const float across = 0.5f + side * kEyeApart / (2.0f * kMaskFront);
    const glm::vec2 centre{kBandArea.u0 + (kBandArea.u1 - kBandArea.u0) * across,
                           kBandArea.v0 + (kBandArea.v1 - kBandArea.v0) * up};
    picture.Ellipse(centre, {0.022f, 0.07f}, kWhite);
    picture.Ellipse(centre, {0.009f, 0.045f}, Hex(0x3B2A20));
  }
}

// Reflective bands round the torso, the sleeves and the legs.
void ReflectiveBands(Picture& picture, Colour band, Colour stripe) {
  for (float at : {0.42f, 0.7f}) {
    Band(picture, kTorso, at, at + 0.08f, band);
    Band(picture, kTorso, at + 0.03f, at + 0.05f, stripe);
  }
  Band(picture, kSleeve, 0.62f, 0.7f, band);
  Band(picture, kSleeve, 0.645f, 0.675f, stripe);
  Band(picture, kLegs, 0.78f, 0.84f, band);
  Band(picture, kLegs, 0.8f, 0.82f, stripe);
}

}  // namespace

// Seven suit cloths; a white shirt and a tie in the V of the lapels, white cuffs.
Picture PaintBankerSuit(int index) {
  constexpr std::array<std::uint32_t, 7> kCloths = {0x1F2D4F, 0x3A3D44, 0x1E1E22, 0x6E737A,
                                                    0x5A4030, 0x2A3550, 0xBFAE8A};
  constexpr std::array<std::uint32_t, 7> kTies = {0xC23B30, 0x2E6FC2, 0xC23B30, 0x1F2D4F,
                                                  0xD9A431, 0xE8E4DA, 0x7A2436};
  const Colour cloth = Hex(kCloths[index]);
  Picture picture = Suit(index == 5 ? Stripes(cloth, Hex(0x8A94A8), 0.035f, 0.004f, false)
                                    : Plain(cloth),
                         kBlackShoes);
  Mark(picture, kTorso, [](glm::vec2 p) { return InVee(p, 0.24f, 0.085f); }, kWhite);
  Mark(picture, kTorso, [](glm::vec2 p) {
         return p.y < 0.22f && std::abs(p.x - kChestMiddle) < 0.012f + 0.04f * p.y;
       }, Hex(kTies[index]));
  Mark(picture, kTorso, [](glm::vec2 p) {
         const float off = std::abs(p.x - kChestMiddle) - 0.085f * (1.0f - p.y / 0.24f);
         return p.y < 0.24f && off > 0.0f && off < 0.02f;
       }, cloth * 0.75f);
  Buttons(picture, 0.3f, 0.38f, 2, cloth * 0.6f);
  Band(picture, kSleeve, 0.95f, 1.0f, kWhite);
  return picture;
}

// White jacket with two rows of buttons and a red neckerchief, check trousers, a white toque.
Picture PaintCockSuit(int) {
  Picture picture = Suit(Plain(kWhite), kBlackShoes);
  DressArea(picture, kLegs, Checks(kBlack, kWhite, 0.018f));
  Band(picture, kTorso, 0.0f, 0.06f, Hex(0xC23B30));
  Buttons(picture, 0.12f, 0.42f, 4, kBlack, -0.05f);
  Buttons(picture, 0.12f, 0.42f, 4, kBlack, 0.05f);
  PaintHat(picture, kWhite, kWhite, Hex(0xE4E2DA), kWhite);
  Mark(picture, kCrown, [](glm::vec2 p) { return std::fmod(p.x, 0.05f) < 0.008f; },
       Hex(0xD8D6CE));
  return picture;
}

// A checked shirt under denim dungarees (a bib and straps), rubber boots, a straw hat.
Picture PaintFarmerSuit(int) {
  const Colour denim = Hex(0x3C5D92);
  Picture picture = Suit(Gingham(Hex(0xC23B30), Hex(0xF4F2EC), 0.05f, 0.02f),
                         {Hex(0x3D6B3A), Hex(0x24401F), Hex(0x2F5A2C), Hex(0x3D6B3A), false,
                          false, false, 0.18f});
  DressArea(picture, kLegs, Twill(denim, Hex(0x4A6EA3), 0.01f));
  Mark(picture, kTorso, [](glm::vec2 p) {
         const bool bib = std::abs(p.x - kChestMiddle) < 0.11f && p.y > 0.16f;
         const bool strap = std::abs(std::abs(p.x - kChestMiddle) - 0.08f) < 0.025f;
         const bool backStrap = std::abs(std::abs(p.x - 0.0f) - 0.08f) < 0.025f ||
                                std::abs(std::abs(p.x - 0.9f) - 0.08f) < 0.025f;
         return bib || strap || backStrap || p.y > 0.5f;
       }, denim);
  Spot(picture, kTorso, {kChestMiddle - 0.08f, 0.18f}, 0.012f, kGold);
  Spot(picture, kTorso, {kChestMiddle + 0.08f, 0.18f}, 0.012f, kGold);
  const Colour straw = Hex(0xE3C77A);
  PaintHat(picture, straw, straw, Hex(0xC23B30), straw);
  Mark(picture, kCrown, [](glm::vec2 p) { return std::fmod(p.x + p.y, 0.03f) < 0.01f; },
       Hex(0xCDAE62));
  Mark(picture, kBrim, [](glm::vec2 p) { return std::fmod(p.x - p.y, 0.03f) < 0.01f; },
       Hex(0xCDAE62));
  return picture;
}

// A dark fireproof coat and trousers with yellow-and-silver bands, black boots, a red helmet
// with a golden badge.
Picture PaintFiremanSuit(int) {
  Picture picture = Suit(Plain(Hex(0x2B2F38)), kBlackBoots);
  ReflectiveBands(picture, kReflective, kSilverBand);
  Mark(picture, kTorso, [](glm::vec2 p) { return std::abs(p.x - kChestMiddle) < 0.01f; },
       Hex(0x15171C));
  for (float y : {0.14f, 0.26f, 0.34f}) Spot(picture, kTorso, {kChestMiddle, y}, 0.012f, kSilverBand);
  const Colour red = Hex(0xD0241E);
  PaintHat(picture, red, red, red, kGold);
  return picture;
}

// A blue-grey boiler suit with breast pockets and a name patch, black boots, a blue cap.
Picture PaintMechanicSuit(int) {
  const Colour cloth = Hex(0x4A6488);
  Picture picture = Suit(Plain(cloth), kBlackBoots);
  Mark(picture, kTorso, [](glm::vec2 p) { return std::abs(p.x - kChestMiddle) < 0.006f; },
       cloth * 0.7f);
  for (float side : {-0.1f, 0.1f}) {
    Mark(picture, kTorso, [side](glm::vec2 p) {
           return std::abs(p.x - kChestMiddle - side) < 0.05f && p.y > 0.12f && p.y < 0.2f;
         }, cloth * 0.82f);
  }
  Spot(picture, kTorso, {kChestMiddle + 0.1f, 0.09f}, 0.022f, kWhite);
  Band(picture, kLegs, 0.0f, 0.03f, kBlack);
  PaintHat(picture, cloth, cloth * 0.8f, cloth, kWhite);
  Mark(picture, kCrown, [](glm::vec2 p) { return std::abs(p.x - 0.375f) < 0.05f && p.y < 0.06f; },
       Hex(0xE8742A));
  return picture;
}

// Light blue scrubs with a V neck, a pocket and a red cross, white shoes.
Picture PaintNurseSuit(int) {
  const Colour scrubs = Hex(0x8CC8E0);
  Picture picture =
      Suit(Plain(scrubs), {kWhite, Hex(0xD8D6CE), kWhite, kWhite, false, false, false, 0.12f});
  Mark(picture, kTorso, [](glm::vec2 p) {
         const float off = std::abs(p.x - kChestMiddle) - 0.07f * (1.0f - p.y / 0.18f);
         return p.y < 0.18f && off > -0.012f && off < 0.004f;
       }, scrubs * 0.75f);
  Mark(picture, kTorso, [](glm::vec2 p) {
         const glm::vec2 d = glm::abs(p - glm::vec2(kChestMiddle + 0.11f, 0.15f));
         return (d.x < 0.03f && d.y < 0.009f) || (d.x < 0.009f && d.y < 0.03f);
       }, Hex(0xD0241E));
  Mark(picture, kTorso, [](glm::vec2 p) {
         return std::abs(p.x - kChestMiddle + 0.11f) < 0.045f && p.y > 0.3f && p.y < 0.38f;
       }, scrubs * 0.85f);
  return picture;
}

// A navy shirt with a golden badge and pockets, a black belt, navy trousers with a stripe down
// the side, a peaked cap with a chequered band.
Picture PaintPoliceSuit(int) {
  const Colour navy = Hex(0x1F2D52);
  Picture picture = Suit(Plain(navy), kBlackShoes);
  DressArea(picture, kSleeve, Plain(navy));
  Band(picture, kSleeve, 0.05f, 0.14f, Hex(0x3B4C7A));
  Mark(picture, kTorso, [](glm::vec2 p) { return std::abs(p.x - kChestMiddle) < 0.007f; },
       navy * 0.7f);
  Buttons(picture, 0.08f, 0.48f, 5, Hex(0xC9CDD2));
  Mark(picture, kTorso, [](glm::vec2 p) {
         const glm::vec2 d = p - glm::vec2(kChestMiddle + 0.1f, 0.15f);
         return std::abs(d.x) < 0.028f && d.y > -0.03f && d.y < 0.03f - std::abs(d.x) * 0.6f;
       }, kGold);
  Mark(picture, kTorso, [](glm::vec2 p) {
         return std::abs(p.x - kChestMiddle + 0.1f) < 0.045f && p.y > 0.12f && p.y < 0.2f;
       }, navy * 0.82f);
  Band(picture, kLegs, 0.0f, 0.035f, kBlack);
  Mark(picture, kLegs, [](glm::vec2 p) {
         return std::abs(std::abs(p.x - 0.275f) - 0.1375f) < 0.008f && p.y > 0.05f;
       }, Hex(0x6A7FB8));
  PaintHat(picture, navy, kBlack, kBlack, kGold);
  DressArea(picture, kBand, Checks(kBlack, kWhite, 0.02f));
  return picture;
}

// Black and white stripes, black trousers, a black woollen hat and a black mask.
Picture PaintRobberSuit(int) {
  Picture picture = Suit(Stripes(kWhite, kBlack, 0.07f, 0.035f), kBlackShoes);
  DressArea(picture, kLegs, Plain(Hex(0x26262A)));
  const Colour mask = Hex(0x121214);
  PaintHat(picture, Hex(0x26262A), mask, mask, mask);
  Mark(picture, kCrown, [](glm::vec2 p) { return p.y > 0.12f; }, Hex(0x3A3A40));
  PaintEyeHoles(picture);
  return picture;
}

// A black shirt with a yellow band and badge, grey trousers, black boots, a black cap.
Picture PaintSecurityGuardSuit(int) {
  const Colour shirt = Hex(0x232428);
  Picture picture = Suit(Plain(shirt), kBlackBoots);
  DressArea(picture, kLegs, Plain(Hex(0x4A4D55)));
  Band(picture, kTorso, 0.2f, 0.27f, Hex(0xF2C230));
  Band(picture, kSleeve, 0.12f, 0.2f, Hex(0xF2C230));
  Spot(picture, kTorso, {kChestMiddle + 0.1f, 0.12f}, 0.022f, kSilverBand);
  Band(picture, kLegs, 0.0f, 0.035f, kBlack);
  PaintHat(picture, shirt, kBlack, Hex(0xF2C230), kSilverBand);
  return picture;
}

// A light shirt under a green apron (on the chest and down the legs), a name tag.
Picture PaintSellerSuit(int) {
  const Colour apron = Hex(0x2F7A4A);
  Picture picture = Suit(Plain(Hex(0xEDE6D2)), kBlackShoes);
  DressArea(picture, kLegs, Plain(Hex(0x3A3D44)));
  Mark(picture, kTorso, [](glm::vec2 p) {
         return (std::abs(p.x - kChestMiddle) < 0.12f && p.y > 0.12f) ||
                std::abs(std::abs(p.x - kChestMiddle) - 0.1f) < 0.015f;
       }, apron);
  Mark(picture, kLegs, [](glm::vec2 p) { return std::abs(p.x - 0.1375f) < 0.07f && p.y < 0.45f; },
       apron);
  Mark(picture, kTorso, [](glm::vec2 p) {
         return std::abs(p.x - kChestMiddle - 0.07f) < 0.03f && std::abs(p.y - 0.2f) < 0.014f;
       }, kWhite);
  return picture;
}

// An orange high-visibility vest with silver bands over a grey shirt, work jeans, brown boots,
// a yellow hard hat.
Picture PaintWorkerSuit(int) {
  const Colour orange = Hex(0xF2711C);
  Picture picture = Suit(Plain(orange), kBrownBoots);
  DressArea(picture, kSleeve, Plain(Hex(0x8D939A)));
  DressArea(picture, kLegs, Twill(Hex(0x2F4D7E), Hex(0x3C5D92), 0.01f));
  for (float at : {0.5f, 0.72f}) Band(picture, kTorso, at, at + 0.06f, kSilverBand);
  Mark(picture, kTorso, [](glm::vec2 p) {
         return std::abs(std::abs(p.x - kChestMiddle) - 0.09f) < 0.02f && p.y < 0.3f;
       }, kSilverBand);
  Mark(picture, kLegs, [](glm::vec2 p) {
         return std::abs(p.x - 0.1375f) < 0.06f && std::abs(p.y - 0.45f) < 0.05f;
       }, Hex(0x26262A));
  const Colour yellow = Hex(0xF2C230);
  PaintHat(picture, yellow, yellow, yellow, yellow);
  return picture;
}

}  // namespace tessaro::people

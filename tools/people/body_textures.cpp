// Skin and hair pictures. Skins run from fair to dark; each draws the face (eyes, brows, a
// smile, rosy cheeks) where the head's front lands on it. Hair comes in three tones (blond,
// brown, black), matching the beards of the same tone; the two short cuts have a second shade
// of each tone (ginger, auburn, grey).
#include <array>
#include <cmath>

#include "people/fabrics.h"
#include "people/skin_layout.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

constexpr int kSkinSize = 128;
constexpr int kHairSize = 64;

constexpr std::array<std::uint32_t, 6> kSkinTones = {0xF6DCC8, 0xEDC3A0, 0xD9A27A,
                                                      0xB97E56, 0x8D5A3A, 0x5E3B27};
constexpr std::array<std::uint32_t, 3> kHairTones = {0xE0B86A, 0x6B4024, 0x221C19};
constexpr std::array<std::uint32_t, 3> kSecondShades = {0xC66A2C, 0x973B1C, 0x97918A};

// Inside an ellipse about (phi, s) on the head, `across` radians by `up` stations.
bool OnHeadEllipse(glm::vec2 place, float phi, float s, float across, float up) {
  const glm::vec2 d{(place.x - phi) / across, (place.y - s) / up};
  return d.x * d.x + d.y * d.y <= 1.0f;
}

void PaintFace(Picture& picture, Colour skin) {
  const Colour white = Hex(0xFBFBF7);
  const Colour iris = Hex(0x3B2A20);
  const Colour brow = Mix(skin, Hex(0x2E1F16), 0.75f);
  const Colour lips = Mix(skin, Hex(0x9C3B3B), 0.65f);
  const Colour blush = Hex(0xE8808A);
  const auto onHead = [](auto&& test) {
    return [test](glm::vec2 uv) { return uv.y < kChinV && test(HeadPlace(uv)); };
  };
  for (float side : {-1.0f, 1.0f}) {
    const float eye = kFront + side * kEyeApart;
    picture.Paint(onHead([=](glm::vec2 p) { return OnHeadEllipse(p, eye + side * 0.45f, kNoseS - 0.35f, 0.2f, 0.45f); }),
                  blush, 0.3f);
    picture.Paint(onHead([=](glm::vec2 p) { return OnHeadEllipse(p, eye, kEyeS, 0.15f, 0.5f); }), white);
    picture.Paint(onHead([=](glm::vec2 p) { return OnHeadEllipse(p, eye - side * 0.02f, kEyeS - 0.05f, 0.085f, 0.4f); }),
                  iris);
    picture.Paint(onHead([=](glm::vec2 p) {
                    const float d = (p.x - eye) / 0.19f;
                    return std::abs(d) < 1.0f && std::abs(p.y - (kBrowS + 0.12f - 0.25f * d * d)) < 0.13f;
                  }),
                  brow);
  }
  picture.Paint(onHead([](glm::vec2 p) {
                  const float d = (p.x - kFront) / 0.3f;
                  return std::abs(d) < 1.0f && std::abs(p.y - (kMouthS + 0.28f * d * d)) < 0.12f;
                }),
                lips);
}

Colour HairShade(int tone, bool second) { return Hex(second ? kSecondShades[tone] : kHairTones[tone]); }

// Strands running from the edge to the crown, each a little lighter or darker, with a sheen.
Picture Strands(Colour base, std::uint32_t seed) {
  Picture picture(kHairSize, base);
  picture.Shade([&](glm::vec2 uv, Colour) {
    const auto strand = static_cast<std::uint32_t>(uv.x * 48.0f);
    const float shade = 0.82f + 0.3f * HashUnit(seed, strand);
    const float sheen = 0.12f * std::exp(-std::pow((uv.y - 0.35f) / 0.12f, 2.0f));
    return base * shade + Colour(sheen);
  });
  return picture;
}

}  // namespace

Picture PaintSkin(int index) {
  const Colour skin = Hex(kSkinTones[index]);
  Picture picture(kSkinSize, skin);
  picture.Grain(0.02f, 100u + static_cast<std::uint32_t>(index));
  PaintFace(picture, skin);
  return picture;
}

Picture PaintHairA(int index) {
  return Strands(HairShade(index / 2, index % 2 == 1), 1u + static_cast<std::uint32_t>(index));
}

// The tones of the quiff's pictures: 0 1 2 in the first shade, then brown, black and blond in
// the second.
Picture PaintHairB(int index) {
  constexpr std::array<int, 6> kTone = {0, 1, 2, 1, 2, 0};
  return Strands(HairShade(kTone[index], index >= 3), 11u + static_cast<std::uint32_t>(index));
}

Picture PaintLongHair(int index) {
  return Strands(HairShade(index, false), 21u + static_cast<std::uint32_t>(index));
}

// Tight curls: round tufts, lighter on top.
Picture PaintAfro(int index) {
  const Colour base = HairShade(index, false);
  Picture picture(kHairSize, base);
  picture.Shade([&](glm::vec2 uv, Colour) {
    const float curl = std::sin(uv.x * 90.0f + 3.0f * std::sin(uv.y * 40.0f)) *
                       std::sin(uv.y * 70.0f + 3.0f * std::sin(uv.x * 50.0f));
    return base * (0.9f + 0.18f * curl);
  });
  picture.Grain(0.06f, 31u + static_cast<std::uint32_t>(index));
  return picture;
}

// Short, dense stubble.
Picture PaintBeard(int index) {
  const Colour base = HairShade(index, false);
  Picture picture(kHairSize, base);
  picture.Grain(0.12f, 41u + static_cast<std::uint32_t>(index));
  return picture;
}

}  // namespace tessaro::people

// The casual clothes and accessories: chains, glasses, tops, legwear, shoes and a scarf. Each is
// cut from the body's own surfaces, a little outside the layer it goes over: trousers on the
// skin, tops over trousers, a pullover and the jacket further out, chains and the scarf over all.
#include <cmath>
#include <glm/geometric.hpp>

#include "people/body.h"
#include "people/garment_kit.h"
#include "people/pieces.h"
#include "people/shapes.h"
#include "people/skeleton.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

constexpr UvRect kWhole{0.0f, 0.0f, 1.0f, 1.0f};

Piece Garment(const char* name, const char* textures) {
  return {name, name, FirstTexture(textures)};
}

Weighting LikeTheTorso() {
  return [](const glm::vec3& p) { return Body().torso.tube.WeightsOf(p); };
}

// Between the back of the neck (phi = 0) and the front (phi = pi).
float BackToFront(float phi, float back, float front) {
  const float t = 0.5f * (1.0f - std::cos(phi));
  return back + (front - back) * t * t;
}

// A necklace lying on the shoulders, dipping to `dip` (a height) in front, `width` wide, in the
// top half of its picture (a pendant takes its colour from the bottom half).
Sheet Necklace(float dip, float width, float offset) {
  Sheet sheet;
  sheet.from = [dip, width](float phi) { return TorsoAt(BackToFront(phi, 1.487f, dip) - width); };
  sheet.to = [dip](float phi) { return TorsoAt(BackToFront(phi, 1.487f, dip)); };
  sheet.offset = offset;
  sheet.thickness = offset + 0.004f;
  sheet.columnsPerSegment = 2;
  sheet.uv = {0.0f, 0.0f, 1.0f, 0.5f};
  return sheet;
}

// A disc hanging where the necklace dips lowest.
Part Pendant(float dip, float offset) {
  const Part& torso = Body().torso;
  const float s = TorsoAt(dip - 0.012f);
  const glm::vec3 normal = torso.tube.Normal(s, kFront);
  const glm::vec3 at = torso.tube.Point(s, kFront) + normal * offset;
  return Blob(at - normal * 0.003f, at + normal * 0.007f, 0.017f, 0.02f, kUp, LikeTheTorso(), 8);
}

Piece Chain(const char* name, const char* textures, float dip, float width, float offset,
            bool pendant) {
  Piece piece = Garment(name, textures);
  AddSheet(piece.mesh, Body().torso, Necklace(dip, width, offset));
  if (pendant) AddWholePart(piece.mesh, Pendant(dip, offset), {0.5f, 0.75f, 0.5f, 0.75f});
  return piece;
}

// Round rims in front of the eyes, a bridge, and arms back to the ears. The frames use the left
// half of the picture, the lenses the right half (see-through in some pictures).
Piece Glasses() {
  Piece piece = Garment("glasses", "glasses_texture");
  const Tube& head = Body().head.tube;
  const Weighting onHead = Rigid(kHead);
  glm::vec3 centres[2];
  for (int side = 0; side < 2; ++side) {
    const float phi = kFront + (side == 0 ? kEyeApart : -kEyeApart);
    centres[side] = head.Point(kEyeS, phi) + head.Normal(kEyeS, phi) * 0.024f;
    std::vector<glm::vec3> rim;
    for (int k = 0; k < 10; ++k) {
      const float a = kTurn * static_cast<float>(k) / 10.0f;
      rim.push_back(centres[side] + glm::vec3(0.026f * std::sin(a), 0.021f * std::cos(a), 0.0f));
    }
    AddWholePart(piece.mesh, Loop(std::move(rim), 0.0035f, 0.004f, kForward, onHead, 4),
                 {0.0f, 0.0f, 0.5f, 1.0f});
    AddWholePart(piece.mesh,
                 Blob(centres[side] - glm::vec3(0, 0, 0.002f), centres[side] + glm::vec3(0, 0, 0.002f),
                      0.024f, 0.019f, kUp, onHead, 6),
                 {0.5f, 0.0f, 1.0f, 1.0f});
    const float outward = centres[side].x < 0.0f ? -1.0f : 1.0f;
    AddWholePart(piece.mesh,
                 Rod({{centres[side] + glm::vec3(0.026f * outward, 0.004f, -0.004f), 0.003f, 0.0045f},
                      {AtHead(0.118f * outward, 0.02f, -0.018f), 0.003f, 0.0045f}},
                     kUp, onHead, 4, 0.003f),
                 {0.0f, 0.0f, 0.5f, 1.0f});
  }
  AddWholePart(piece.mesh,
               Rod({{centres[0] + glm::vec3(0.024f, 0.006f, 0.0f), 0.003f, 0.003f},
                    {centres[1] - glm::vec3(0.024f, -0.006f, 0.0f), 0.003f, 0.003f}},
                   kUp, onHead, 4, 0.002f),
               {0.0f, 0.0f, 0.5f, 1.0f});
  return piece;
}

// A wool ring round the neck with its end hanging down the chest.
Piece Scarf() {
  Piece piece = Garment("scarf", "scarf_textures");
  AddWholePart(piece.mesh,
               Hoop({{0.0f, 1.5f, -0.004f}, 0.092f, 0.086f, 0.034f, 0.038f}, LikeTheTorso(), 14, 6),
               {0.0f, 0.0f, 1.0f, 0.5f});
  Sheet end;
  end.phiFrom = kFront - 0.42f;
  end.phiTo = kFront - 0.05f;
  end.from = Level(TorsoAt(1.22f));
  end.to = Level(TorsoAt(1.47f));
  end.offset = 0.036f;
  end.thickness = 0.048f;
  end.columnsPerSegment = 2;
  end.uv = {0.0f, 1.0f, 1.0f, 0.5f};
  AddSheet(piece.mesh, Body().torso, end);
  return piece;
}

Piece Top(const char* name, const char* textures, const TopCut& cut) {
  Piece piece = Garment(name, textures);
  AddTop(piece.mesh, cut);
  return piece;
}

// A neckline low at the front, the back and under the arms, with straps over the shoulders.
Edge Straps() {
  return [](float phi) {
    constexpr float kStrapAngle = 0.66f;
    float strap = 0.0f;
    for (float centre : {kStrapAngle, kFront - kStrapAngle, kFront + kStrapAngle,
                         kTurn - kStrapAngle}) {
      const float d = std::abs(std::remainder(phi - centre, kTurn));
      strap = std::max(strap, std::clamp(1.0f - (d - 0.12f) / 0.12f, 0.0f, 1.0f));
    }
    const float low = TorsoAt(1.37f);
    return low + (TorsoAt(1.49f) - low) * strap;
  };
}

Piece TankTop() {
  TopCut cut;
  cut.neckline = Straps();
  cut.sleeveEnd = 2.0f;
  cut.columnsPerSegment = 3;
  return Top("tank_top", "tank_top_textures", cut);
}

// A shirt: long sleeves and a collar standing round the neck.
Piece Shirt() {
  TopCut cut;
  cut.sleeveEnd = 0.905f;
  cut.sleeveOffset = 0.015f;
  Piece piece = Top("shirt", "shirt_textures", cut);
  Sheet collar;
  collar.from = Level(TorsoAt(1.498f));
  collar.to = Level(TorsoAt(1.545f));
  collar.offset = 0.02f;
  collar.thickness = 0.028f;
  collar.uv = Slice(kTorsoArea, 0.0f, 0.04f);
  AddSheet(piece.mesh, Body().torso, collar);
  return piece;
}

Piece Legwear(const char* name, const char* textures, float hem) {
  Piece piece = Garment(name, textures);
  LegCut cut;
  cut.hem = hem;
  AddLegwear(piece.mesh, cut);
  return piece;
}

Piece Shoes(const char* name, const char* textures, ShoeCut cut) {
  Piece piece = Garment(name, textures);
  AddShoes(piece.mesh, cut, kWhole);
  return piece;
}

TopCut Pullover() {
  TopCut cut;
  cut.neck = 1.52f;
  cut.offset = 0.023f;
  cut.sleeveEnd = 0.9f;
  cut.sleeveOffset = 0.02f;
  return cut;
}

TopCut Jacket() {
  TopCut cut;
  cut.neck = 1.5f;
  cut.offset = 0.03f;
  cut.sleeveEnd = 0.905f;
  cut.sleeveOffset = 0.027f;
  cut.openFront = 0.2f;
  return cut;
}

TopCut TShirt() { return {}; }

}  // namespace

std::vector<Piece> GarmentPieces() {
  return {Chain("chain1", "chain1_textures", 1.43f, 0.008f, 0.027f, false),
          Chain("chain2", "chain2_textures", 1.36f, 0.006f, 0.027f, true),
          Chain("chain3", "chain3_textures", 1.4f, 0.014f, 0.03f, false),
          Glasses(),
          Top("jacket", "jacket", Jacket()),
          Top("pullover", "pullover_textures", Pullover()),
          Scarf(),
          Shirt(),
          Shoes("shoes1", "shoes1_textures", ShoeCut::kLow),
          Shoes("shoes2", "shoes2_textures", ShoeCut::kBoot),
          Shoes("shoes3", "shoes3_textures", ShoeCut::kFlat),
          Legwear("shortpants", "shortpants_textures", 0.6f),
          Top("t_shirt", "t_shirt_textures", TShirt()),
          TankTop(),
          Legwear("trousers", "trousers_textures", 0.1f)};
}

}  // namespace tessaro::people

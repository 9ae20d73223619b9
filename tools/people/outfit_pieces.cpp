// The eleven work outfits: each one piece from the neck to the shoes, in one picture laid out
// like every garment's (torso, sleeves, legs, shoes), so its painter can draw lapels, buttons,
// bibs, belts and reflective stripes where they belong.
#include "people/garment_kit.h"
#include "people/pieces.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

// One row of the table in OutfitPieces. The name becomes both the piece's name and its material's,
// while the texture goes to FirstTexture for the picture the material starts with.
struct OutfitCut {
  const char* name;
  const char* texture;
  TopCut top;
  LegCut legs;
  ShoeCut shoes;
};

// Sleeves sit 0.002 closer to the body than the coat itself, so an offset of 0.022 gives sleeves
// at 0.020. The other fields of the cut keep their defaults.
TopCut Coat(float offset, float sleeveEnd) {
  TopCut cut;
  cut.offset = offset;
  cut.sleeveEnd = sleeveEnd;
  cut.sleeveOffset = offset - 0.002f;
  return cut;
}

LegCut Trousers(float offset) {
  LegCut cut;
  cut.offset = offset;
  return cut;
}

// Legs, top and shoes share one mesh, so an outfit is a single node with a single material. The
// order of the three calls sets the order of the vertices, and with it the bytes written out.
Piece Outfit(const OutfitCut& cut) {
  Piece piece{cut.name, cut.name, FirstTexture(cut.texture)};
  AddLegwear(piece.mesh, cut.legs);
  AddTop(piece.mesh, cut.top);
  AddShoes(piece.mesh, cut.shoes);
  return piece;
}

// Sleeve ends grow towards the shoulder, so a larger number means a shorter sleeve.
constexpr float kWrist = 0.905f;
constexpr float kElbow = 1.15f;
constexpr float kShortSleeve = 1.25f;

}  // namespace

std::vector<Piece> OutfitPieces() {
  // Each name must also stand in kOrder in person.cpp, spelled the same, or MakePerson leaves the
  // outfit out and throws for the name it misses.
  const OutfitCut cuts[] = {
      {"banker_suit", "banker_suit_texture", Coat(0.022f, kWrist), Trousers(0.011f),
       ShoeCut::kFlat},
      {"cock_suit", "cock_suit_texture", Coat(0.022f, kWrist), Trousers(0.012f),
       ShoeCut::kLow},
      {"farmer_suit", "farmer_suit_texture", Coat(0.017f, kElbow), Trousers(0.013f),
       ShoeCut::kTallBoot},
      {"fireman_suit", "fireman_suit_texture", Coat(0.03f, kWrist), Trousers(0.018f),
       ShoeCut::kTallBoot},
      {"mechanic_suit", "mechanic_suit_texture", Coat(0.018f, kWrist), Trousers(0.014f),
       ShoeCut::kBoot},
      {"nurse_suit", "nurse_suit_texture", Coat(0.018f, kShortSleeve), Trousers(0.012f),
       ShoeCut::kLow},
      {"police_suit", "police_suit_texture", Coat(0.018f, kWrist), Trousers(0.012f),
       ShoeCut::kLow},
      {"roober_suit", "roober_suit_texture", Coat(0.018f, kWrist), Trousers(0.012f),
       ShoeCut::kLow},
      {"security_guard_suit", "security_guard_suit_texture", Coat(0.018f, kWrist),
       Trousers(0.012f), ShoeCut::kBoot},
      {"seller_suit", "seller_suit_texture", Coat(0.018f, kShortSleeve), Trousers(0.012f),
       ShoeCut::kFlat},
      {"worker_suit", "worker_suit_texture", Coat(0.02f, kShortSleeve), Trousers(0.013f),
       ShoeCut::kBoot},
  };
  std::vector<Piece> pieces;
  for (const OutfitCut& cut : cuts) pieces.push_back(Outfit(cut));
  return pieces;
}

}  // namespace tessaro::people

#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "people/mesh.h"

namespace tessaro::people {

// One mesh node of the person: a piece of the body or of its clothes, skinned to the whole
// skeleton, or a prop that the right hand holds. Its material is named after it ("skin" for the
// body) and starts with `texture`.
struct Piece {
  Piece(std::string pieceName, std::string materialName, std::string picture)
      : name(std::move(pieceName)), material(std::move(materialName)), texture(std::move(picture)) {}

  std::string name;
  std::string material;
  std::string texture;  // relative to the scenes folder
  Mesh mesh;
  // A prop is not skinned: it hangs from the joint `holder` at `place`, unturned.
  int holder = -1;
  glm::vec3 place{0.0f};

  bool skinned() const { return holder < 0; }
};

// The families of pieces, each in the order the person lists them.
std::vector<Piece> SkinPieces();     // skin_head, skin_body
std::vector<Piece> HairPieces();     // hair_a .. hair_e, beard_a .. beard_d
std::vector<Piece> HatPieces();      // cap, cap2, cap3 and the work outfits' hats
std::vector<Piece> OutfitPieces();   // the eleven work outfits
std::vector<Piece> GarmentPieces();  // chains, glasses, jacket, tops, legwear, shoes, scarf
std::vector<Piece> PropPieces();     // cigarette, glock, axe, crowbar

}  // namespace tessaro::people

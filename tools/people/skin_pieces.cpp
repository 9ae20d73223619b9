// The bare person: the head (with nose and ears) and the body, both in the skin pictures.
#include "people/body.h"
#include "people/pieces.h"
#include "people/skin_layout.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

Piece SkinHead() {
  const BodyShape& body = Body();
  Piece piece{"skin_head", "skin", FirstTexture("skin_textures")};
  AddWholePart(piece.mesh, body.head, kHeadArea);
  AddWholePart(piece.mesh, body.nose, kSkinSpot);
  AddWholePart(piece.mesh, body.left.ear, kSkinSpot);
  AddWholePart(piece.mesh, body.right.ear, kSkinSpot);
  return piece;
}

Piece SkinBody() {
  const BodyShape& body = Body();
  Piece piece{"skin_body", "skin", FirstTexture("skin_textures")};
  AddWholePart(piece.mesh, body.torso, kPlainSkin);
  for (const Limbs* limbs : {&body.left, &body.right}) {
    for (const Part* part : {&limbs->arm, &limbs->hand, &limbs->thumb, &limbs->leg, &limbs->foot}) {
      AddWholePart(piece.mesh, *part, kPlainSkin);
    }
  }
  return piece;
}

}  // namespace

std::vector<Piece> SkinPieces() { return {SkinHead(), SkinBody()}; }

}  // namespace tessaro::people

/*
 * Collects the pieces from the six family functions, then copies them into a new Person in the
 * order of kOrder. The table alone decides which pieces appear and where, whatever order the
 * families return.
 */
#include "people/person.h"

#include <stdexcept>
#include <string>

namespace tessaro::people {
namespace {

// A new piece needs its name here as well as a family that makes it; a piece not listed is left
// out.
constexpr std::string_view kOrder[] = {
    "skin_head",
    "skin_body",
    "hair_a",
    "hair_b",
    "hair_c",
    "hair_d",
    "hair_e",
    "beard_a",
    "beard_b",
    "beard_c",
    "beard_d",
    "cap",
    "cap2",
    "cap3",
    "chain1",
    "chain2",
    "chain3",
    "banker_suit",
    "cock_suit",
    "cock_suit_hat",
    "farmer_suit",
    "farmer_suit_hat",
    "fireman_suit",
    "fireman_suit_hat",
    "mechanic_suit",
    "mechanic_suit_hat",
    "nurse_suit",
    "police_suit",
    "police_suit_hat",
    "roober_suit",
    "roober_suit_hat",
    "security_guard_suit",
    "security_guard_suit_hat",
    "seller_suit",
    "worker_suit",
    "worker_suit_hat",
    "glasses",
    "jacket",
    "pullover",
    "scarf",
    "shirt",
    "shoes1",
    "shoes2",
    "shoes3",
    "shortpants",
    "t_shirt",
    "tank_top",
    "trousers",
    "cigarette",
    "glock",
    "axe",
    "crowbar",
};

}  // namespace

// The pointer leads into `pieces`, so it holds only until that vector changes. With duplicate
// names the first wins.
const Piece* Person::Find(std::string_view name) const {
  for (const Piece& piece : pieces) {
    if (piece.name == name) return &piece;
  }
  return nullptr;
}

Person MakePerson() {
  Person made;
  for (auto family : {&SkinPieces, &HairPieces, &HatPieces, &OutfitPieces, &GarmentPieces,
                      &PropPieces}) {
    for (Piece& piece : family()) made.pieces.push_back(std::move(piece));
  }
  Person person;
  for (std::string_view name : kOrder) {
    const Piece* piece = made.Find(name);
    // A listed name that no family made stops the generator, rather than shifting the nodes after
    // it.
    if (piece == nullptr) throw std::logic_error("no piece " + std::string(name));
    person.pieces.push_back(*piece);
  }
  return person;
}

}  // namespace tessaro::people

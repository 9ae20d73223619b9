#pragma once

#include <string_view>
#include <vector>

#include "people/pieces.h"

namespace tessaro::people {

// The whole person: every piece in the order of the model's nodes (the skin, hair, beards,
// caps, chains, work outfits with their hats, garments, then the props in the right hand).
struct Person {
  std::vector<Piece> pieces;

  const Piece* Find(std::string_view name) const;
};

Person MakePerson();

}  // namespace tessaro::people

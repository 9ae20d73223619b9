#pragma once

#include <string>
#include <utility>

#include "rules/coord.h"

namespace tessaro {

// One action of a player: the stone on `from` goes to `to`. Placing (bank slot to point), sliding
// and jumping (point to point) and taking (opponent's point to a slot of the taker's bank row) are
// all encoded this way.
struct Move {
  Coord from;
  Coord to;

  constexpr Move() = default;
  constexpr Move(Coord source, Coord target) : from(source), to(target) {}

  // Swaps from and to in place and returns this same move.
  constexpr Move& Invert() {
    std::swap(from, to);
    return *this;
  }

  // "Move From: (x, y) To: (x, y)".
  std::string DebugString() const;

  friend constexpr bool operator==(const Move& a, const Move& b) = default;
};

}  // namespace tessaro

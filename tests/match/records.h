#pragma once

#include <string_view>

#include "rules/coord.h"
#include "rules/notation.h"

namespace tessaro::testing {

// Placements after which white closes the mill a7-d7-g7 with g7.
inline constexpr const char* kBeforeWhitesMill = "a7 a4 d7 b4";

// A game that black wins with its last take (xf4): white is then left without a move.
inline constexpr const char* kBlackWins =
    "a7 a4 a1 d7 b4 b6 d6 f6 g7 d5 f4 g4 c5 c4 e5 e4 g1 d1 b4-b2 b6-b4 xb2 d6-b6 f6-d6 xf4";

// Eighteen placements without a mill and then white's d6 and black's g4 stepping aside and back
// twice: the position after the placements comes up for the third time.
inline constexpr const char* kThirdRepetition =
    "b2 c5 e4 d1 d3 b4 e3 f6 d7 g4 g1 a7 f2 c3 d6 d2 g7 a1 "
    "d6-d5 g4-f4 d5-d6 f4-g4 d6-d5 g4-f4 d5-d6 f4-g4";

// The grid cell of a point in board notation ("d6").
inline Coord At(std::string_view point) {
  return ParsePoint(point).value_or(Coord());
}

}  // namespace tessaro::testing

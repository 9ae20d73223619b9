#pragma once

#include <cstdint>
#include <vector>

#include "ai/packed_board.h"
#include "rules/mills_field.h"

namespace tessaro {

// The position to search and the game that led to it: the keys of the positions at the start of
// the turns since the last take, oldest first, without the root itself. The root's count of turns
// since the last take is its own.
struct SearchRoot {
  PackedBoard board;
  std::vector<std::uint64_t> earlier;
};

// The root of a rules board: its position, and the earlier positions read from its history as far
// as the last take (ForEachEarlierTurn in rules/draw_rules.h).
SearchRoot RootOf(const MillsField& board);

}  // namespace tessaro

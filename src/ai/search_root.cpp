/*
 * Packs a rules board for the search, reversing the history walk so that the newest key comes
 * last.
 */
#include "ai/search_root.h"

#include <algorithm>

#include "rules/draw_rules.h"

namespace tessaro {

SearchRoot RootOf(const MillsField& board) {
  SearchRoot root{PackedBoard::Of(board), {}};
  ForEachEarlierTurn(board, [&](const MillsField& earlier) {
    root.earlier.push_back(PackedBoard::Of(earlier).key);
  });
  std::reverse(root.earlier.begin(), root.earlier.end());
  // Repeats in the search looks back no further than this count.
  root.board.sinceTake = static_cast<int>(root.earlier.size());
  return root;
}

}  // namespace tessaro

/*
 * Walks the move tree depth first on a single board, undoing each move once its subtree is
 * counted.
 */
#include "rules/perft.h"

namespace tessaro {

std::uint64_t Perft(MillsField& field, int depth) {
  // Tested before gameover, so a line whose last move ends the game still counts.
  if (depth <= 0) return 1;
  if (field.currState == MillsState::gameover) return 0;
  if (depth == 1) return field.CountAvailableMoves(true);
  std::uint64_t count = 0;
  for (const Move& move : field.GetAvailableMoves(true)) {
    field.DoMove(move, true);
    count += Perft(field, depth - 1);
    field.Undo(true);
  }
  return count;
}

}  // namespace tessaro

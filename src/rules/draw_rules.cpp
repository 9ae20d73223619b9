/*
 * Looks for a draw by taking the history back turn by turn and comparing each earlier position
 * with the current one.
 */
#include "rules/draw_rules.h"

#include "rules/board_masks.h"

namespace tessaro {

TurnPosition TurnPosition::Of(const MillsField& board) {
  const MillsField::Masks& masks = board.GetMasks();
  return {board_masks::PointsOf(masks, false), board_masks::PointsOf(masks, true),
          board.GetBankStonesLeft(false), board.GetBankStonesLeft(true), board.blacksTurn};
}

DrawReason FindDraw(const MillsField& board, const DrawRules& rules) {
  if (board.currState == MillsState::stealing || board.currState == MillsState::gameover) {
    return DrawReason::none;
  }
  const TurnPosition now = TurnPosition::Of(board);
  // The current position is its own first occurrence, so with repetitions at 3 two earlier matches
  // are enough.
  int turns = 0, seen = 1;
  ForEachEarlierTurn(board, [&](const MillsField& earlier) {
    ++turns;
    if (TurnPosition::Of(earlier) == now) ++seen;
  });
  // Repetition is reported first when both limits are reached.
  if (seen >= rules.repetitions) return DrawReason::repetition;
  return turns >= rules.turnsWithoutTake ? DrawReason::turnsWithoutTake : DrawReason::none;
}

}  // namespace tessaro

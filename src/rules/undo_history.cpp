#include "rules/mills_field.h"

namespace tessaro {

bool MillsField::Undo(bool ai) {
  if (history.empty()) return false;
  const LastState& top = history.back();
  currState = top.state;
  blackWins = top.blackWins;
  blacksTurn = top.blacksTurn;
  whiteJumping = top.whiteJumping;
  blackJumping = top.blackJumping;
  const Move takenBack = top.lastMove;  // listeners get the move as it was made
  MoveStones(Move(takenBack).Invert());
  // Popped before the listeners run, so a listener may apply a move of its own.
  history.pop_back();
  if (!ai) onUndo.Invoke(takenBack);
  CheckBoard();
  return true;
}

}  // namespace tessaro

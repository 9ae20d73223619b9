#include "rules/mills_field.h"

namespace tessaro {

bool MillsField::Undo(bool ai) {
  if (history.empty()) return false;
  LastState& top = history.back();
  currState = top.state;
  blackWins = top.blackWins;
  blacksTurn = top.blacksTurn;
  whiteJumping = top.whiteJumping;
  blackJumping = top.blackJumping;
  MoveStones(top.lastMove.Invert());
  const Move takenBack = top.lastMove.Invert();
  // Popped before the listeners run, so a listener may apply a move of its own.
  history.pop_back();
  if (!ai) onUndo.Invoke(takenBack);
  return true;
}

}  // namespace tessaro

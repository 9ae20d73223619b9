#include "rules/field_points.h"
#include "rules/mills_field.h"

namespace tessaro {

void MillsField::MoveStones(const Move& move) {
  Spot* from = GetSpot(move.from);
  Spot* to = GetSpot(move.to);
  // A stone moved onto its own cell stays there.
  if (from == nullptr || to == nullptr || from == to) return;
  to->state = from->state;
  from->state = SpotStates::empty;
}

void MillsField::DoMove(const Move& move, bool ai) {
  if (!move.from.IsInGrid() || !move.to.IsInGrid()) return;
  const bool mover = blacksTurn;
  history.push_back({currState, move, blacksTurn, blackWins, blackJumping, whiteJumping});
  MoveStones(move);

  const Spot& target = spots[move.to.x][move.to.y];
  if (target.IsInMill()) {
    currState = MillsState::stealing;
    if (!ai) {
      onNewMill.Invoke(*target.GetMill());
      onMoveDone.Invoke(move);
    }
  } else {
    if (AreBankStonesLeft()) {
      currState = MillsState::placing;
    } else if (GetStonesLeft(!mover) == 3) {
      currState = MillsState::jumping;
      (mover ? whiteJumping : blackJumping) = true;
    } else {
      currState = MillsState::moving;
    }
    blacksTurn = !mover;
    if (!ai) onMoveDone.Invoke(move);
  }
  CheckGameOver();
}

void MillsField::CheckGameOver() {
  if (currState == MillsState::stealing) return;
  const bool side = blacksTurn;
  // A stone left to place is looked for first: it ends the walk at the first such slot, while
  // placing, before the points are counted.
  if (HasAvailableMove(false) && (GetColorBankField(side) != nullptr || GetStonesLeft(side) > 2)) {
    return;
  }
  currState = MillsState::gameover;
  blackWins = !side;
  onGameOver.Invoke(blackWins);
  blacksTurn = !side;
}

bool MillsField::HasAvailableMove(bool /*black*/) const {
  switch (currState) {
    case MillsState::placing:
    case MillsState::stealing:
    case MillsState::jumping:
      return true;
    case MillsState::moving:
      break;
    default:
      return false;
  }
  const SpotStates own = StoneOf(blacksTurn);
  return AnyFieldPoint(*this, [&](const Spot& spot) {
    if (spot.state != own) return false;
    for (const Spot* neighbor : spot.neighbors) {
      if (neighbor->IsEmpty()) return true;
    }
    return false;
  });
}

int MillsField::GetStonesLeft(bool black) const {
  const SpotStates own = StoneOf(black);
  return CountFieldPoints(*this, [&](const Spot& spot) { return spot.state == own; });
}

int MillsField::GetBankStonesLeft(bool black) const {
  int count = 0;
  for (const Spot& slot : spots[GetBankCoordinate(black)]) count += slot.IsColor(black) ? 1 : 0;
  return count;
}

bool MillsField::AreBankStonesLeft() const {
  return GetColorBankField(false) != nullptr || GetColorBankField(true) != nullptr;
}

}  // namespace tessaro

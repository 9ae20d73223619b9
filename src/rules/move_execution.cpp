#include <utility>

#include "rules/mills_field.h"

namespace tessaro {

namespace {

// Counts the points holding `stone`. The sum runs over the constant table at compile time, so
// every cell offset is known and the engine's most frequent scan runs without a loop.
template <std::size_t... I>
int CountOnPoints(const MillsField& field, SpotStates stone, std::index_sequence<I...>) {
  constexpr auto& points = MillsField::fieldSpots;
  return ((field.spots[points[I].x][points[I].y].state == stone ? 1 : 0) + ...);
}

}  // namespace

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
  if (HasAvailableMove(false) && (GetStonesLeft(side) > 2 || GetBankStonesLeft(side) != 0)) {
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
  for (Coord c : fieldSpots) {
    const Spot& spot = spots[c.x][c.y];
    if (spot.state != own) continue;
    for (const Spot* neighbor : spot.neighbors) {
      if (neighbor->IsEmpty()) return true;
    }
  }
  return false;
}

int MillsField::GetStonesLeft(bool black) const {
  return CountOnPoints(*this, StoneOf(black), std::make_index_sequence<fieldSpots.size()>{});
}

int MillsField::GetBankStonesLeft(bool black) const {
  const SpotStates own = StoneOf(black);
  int count = 0;
  for (const Spot& slot : spots[GetBankCoordinate(black)]) count += slot.state == own ? 1 : 0;
  return count;
}

bool MillsField::AreBankStonesLeft() const {
  for (bool black : {false, true}) {
    const SpotStates own = StoneOf(black);
    for (const Spot& slot : spots[GetBankCoordinate(black)]) {
      if (slot.state == own) return true;
    }
  }
  return false;
}

}  // namespace tessaro

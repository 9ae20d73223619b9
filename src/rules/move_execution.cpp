#include "rules/board_masks.h"
#include "rules/mills_field.h"

namespace tessaro {

namespace {

// Whether the stone on a cell stands in a mill: a line through it is full of one colour, which can
// only be the stone's own.
bool IsStoneInMill(const MillsField& field, Coord cell) {
  const MillsField::Masks& masks = field.GetMasks();
  const std::uint16_t through = board_masks::kCellMasks[cell.x][cell.y].lines.both;
  return ((masks.fullLines[0] | masks.fullLines[1]) & through) != 0;
}

}  // namespace

void MillsField::MoveStones(const Move& move) {
  Spot* from = GetSpot(move.from);
  Spot* to = GetSpot(move.to);
  // A stone moved onto its own cell stays there.
  if (from == nullptr || to == nullptr || from == to) return;
  const SpotStates stone = from->state;
  const SpotStates overwritten = to->state;
  to->state = stone;
  from->state = SpotStates::empty;

  const board_masks::CellMasks& source = board_masks::kCellMasks[move.from.x][move.from.y];
  const board_masks::CellMasks& target = board_masks::kCellMasks[move.to.x][move.to.y];
  // Not a legal move: onto a stone, or from or to a filler. The masks are read anew.
  if (overwritten != SpotStates::empty || source.stone == 0 || target.stone == 0) {
    return RecountStones();
  }
  if (stone != SpotStates::white && stone != SpotStates::black) return;

  const bool black = stone == SpotStates::black;
  masks_.stones[black] ^= source.stone | target.stone;
  masks_.columns[black] ^= source.column | target.column;
  masks_.onPoints[black] += target.onPoint - source.onPoint;
  // The lines through the source lose the stone; only those through the target can fill.
  const auto points = static_cast<std::uint32_t>(masks_.stones[black] & board_masks::kPoints);
  std::uint16_t& lines = masks_.fullLines[black];
  lines = static_cast<std::uint16_t>((lines & ~source.lines.both) |
                                     board_masks::FullLinesThrough(points, target.lines));
}

void MillsField::DoMove(const Move& move, bool ai) {
  if (!move.from.IsInGrid() || !move.to.IsInGrid()) return;
  const bool mover = blacksTurn;
  history.push_back({currState, move, blacksTurn, blackWins, blackJumping, whiteJumping});
  MoveStones(move);

  if (IsStoneInMill(*this, move.to)) {
    currState = MillsState::stealing;
    if (!ai) {
      onNewMill.Invoke(*spots[move.to.x][move.to.y].GetMill());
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
  CheckBoard();
}

void MillsField::CheckGameOver() {
  if (currState == MillsState::stealing) return;
  const bool side = blacksTurn;
  if (HasAvailableMove(false) &&
      (board_masks::OwnBankSlots(GetMasks(), side) != 0 || GetStonesLeft(side) > 2)) {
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
  const board_masks::Slides slides = board_masks::SlidesOf(GetMasks(), blacksTurn);
  return (slides.across | slides.down) != 0;
}

int MillsField::GetStonesLeft(bool black) const {
  return GetMasks().onPoints[black];
}

int MillsField::GetBankStonesLeft(bool black) const {
  return board_masks::CountBits(board_masks::OwnBankSlots(GetMasks(), black));
}

bool MillsField::AreBankStonesLeft() const {
  const Masks& masks = GetMasks();
  return (board_masks::OwnBankSlots(masks, false) | board_masks::OwnBankSlots(masks, true)) != 0;
}

}  // namespace tessaro

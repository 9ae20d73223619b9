#include <vector>

#include "rules/board_masks.h"
#include "rules/mills_field.h"
#include "rules/move_list.h"

namespace tessaro {

namespace {

namespace masks = board_masks;

// The opponent's stones outside mills; only when every one of them is in a mill, all of them.
std::uint64_t TakeableStones(const MillsField::Masks& board, bool side) {
  const std::uint32_t theirs = masks::PointsOf(board, !side);
  const std::uint32_t free = theirs & ~masks::MillStones(board, !side);
  return free != 0 ? free : theirs;
}

// Placing, jumping and taking pair every source with every target; each is a mask of cell bits.
// With `ai`, a placement comes only from the lowest bank slot that holds a stone and a take goes
// only to the lowest free slot. (A slide pairs a stone with its own empty neighbours: AddSlides.)
struct Pairs {
  std::uint64_t sources = 0;
  std::uint64_t targets = 0;
};

Pairs PairsInPhase(const MillsField::Masks& board, bool side, MillsState phase, bool ai) {
  const int firstSlot = masks::FirstSlotBit(side);
  switch (phase) {
    case MillsState::placing: {
      const std::uint64_t slots = std::uint64_t{masks::OwnBankSlots(board, side)} << firstSlot;
      return {ai ? masks::LowestBit(slots) : slots, masks::EmptyPoints(board)};
    }
    case MillsState::jumping:
      return {masks::PointsOf(board, side), masks::EmptyPoints(board)};
    case MillsState::stealing:
    case MillsState::gameover: {
      const std::uint64_t slots = std::uint64_t{masks::FreeBankSlots(board, side)} << firstSlot;
      return {TakeableStones(board, side), ai ? masks::LowestBit(slots) : slots};
    }
    default:
      return {};
  }
}

// A move of each stone of the side to move to each empty neighbour, left, up, right, down.
void AddSlides(const MillsField::Masks& board, bool side, MoveList& moves) {
  const std::uint32_t empty = masks::EmptyPoints(board);
  masks::ForEachBit(masks::PointsOf(board, side), [&](int stone) {
    const masks::SlidesFrom& slides = masks::kSlidesFrom[stone];
    if ((slides.reach & empty) == 0) return;  // a blocked stone, common once the board fills
    for (int i = 0; i < slides.count; ++i) {
      if ((empty >> slides.targets[i] & 1) != 0) moves.Add(slides.moves[i]);
    }
  });
}

void ListMoves(const MillsField& field, MillsState phase, bool ai, MoveList& moves) {
  moves.Clear();
  const MillsField::Masks& board = field.GetMasks();
  if (phase == MillsState::moving) return AddSlides(board, field.blacksTurn, moves);
  const Pairs pairs = PairsInPhase(board, field.blacksTurn, phase, ai);
  masks::ForEachBit(pairs.sources, [&](int from) {
    masks::ForEachBit(pairs.targets, [&](int to) {
      moves.Add(Move(masks::kBitCells[from], masks::kBitCells[to]));
    });
  });
}

std::vector<Move> ListMoves(const MillsField& field, MillsState phase, bool ai) {
  MoveList moves;
  ListMoves(field, phase, ai, moves);
  return {moves.begin(), moves.end()};
}

int CountMoves(const MillsField& field, MillsState phase, bool ai) {
  const MillsField::Masks& board = field.GetMasks();
  if (phase == MillsState::moving) return masks::CountSlides(board, field.blacksTurn);
  const Pairs pairs = PairsInPhase(board, field.blacksTurn, phase, ai);
  return masks::CountBits(pairs.sources) * masks::CountBits(pairs.targets);
}

// While placing or taking, the field moves are the slides the stones on the board would have.
MillsState FieldMovesPhase(MillsState phase) {
  const bool slides = phase == MillsState::placing || phase == MillsState::stealing;
  return slides ? MillsState::moving : phase;
}

}  // namespace

std::vector<Move> MillsField::GetAvailableMoves(bool ai) const {
  return ListMoves(*this, currState, ai);
}

void MillsField::GetAvailableMoves(bool ai, MoveList& moves) const {
  ListMoves(*this, currState, ai, moves);
}

std::vector<Move> MillsField::GetAvailableFieldMoves(bool ai) const {
  return ListMoves(*this, FieldMovesPhase(currState), ai);
}

int MillsField::CountAvailableMoves(bool ai) const {
  return CountMoves(*this, currState, ai);
}

int MillsField::CountAvailableFieldMoves(bool ai) const {
  return CountMoves(*this, FieldMovesPhase(currState), ai);
}

std::vector<const Spot*> MillsField::GetFreeSpots() const {
  std::vector<const Spot*> free;
  for (Coord c : fieldSpots) {
    if (spots[c.x][c.y].IsEmpty()) free.push_back(&spots[c.x][c.y]);
  }
  return free;
}

std::vector<const Spot*> MillsField::GetSpotsByColor(bool black) const {
  std::vector<const Spot*> stones;
  for (Coord c : fieldSpots) {
    if (spots[c.x][c.y].IsColor(black)) stones.push_back(&spots[c.x][c.y]);
  }
  return stones;
}

const Spot* MillsField::GetFreeBankField(bool black) const {
  const std::uint32_t slots = masks::FreeBankSlots(GetMasks(), black);
  return slots == 0 ? nullptr : &spots[GetBankCoordinate(black)][std::countr_zero(slots)];
}

const Spot* MillsField::GetColorBankField(bool black) const {
  const std::uint32_t slots = masks::OwnBankSlots(GetMasks(), black);
  return slots == 0 ? nullptr : &spots[GetBankCoordinate(black)][std::countr_zero(slots)];
}

std::vector<const Spot*> MillsField::GetColorBankFields(bool black) const {
  std::vector<const Spot*> stones;
  for (const Spot& slot : spots[GetBankCoordinate(black)]) {
    if (slot.IsColor(black)) stones.push_back(&slot);
  }
  return stones;
}

}  // namespace tessaro

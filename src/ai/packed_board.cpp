/*
 * Keeps a mills position as bit masks with a running hash, lists the turns open to the side to
 * move, plays them, and translates them back into rules moves. Start and Of set up a board and
 * compute its key from scratch; Play then updates masks and key together. GenerateMoves builds on
 * Lost, Takeable and Closes, so a closing turn already includes its take. Play does not check its
 * argument and has no undo, so a caller that needs the old position must keep a copy.
 */
#include "ai/packed_board.h"

#include <bit>

#include "rules/board_masks.h"

namespace tessaro {
namespace {

namespace masks = board_masks;

constexpr int kPoints = masks::kPointCount;

// The Zobrist keys: one per colour and point, per colour and count of stones in hand, for black to
// move and for a pending take. Drawn from SplitMix64 when compiling, so every build keys alike.
struct ZobristKeys {
  std::array<std::array<std::uint64_t, kPoints>, 2> stone{};
  // One more than the slots, since a hand count runs from 0 to kBankSlots inclusive.
  std::array<std::array<std::uint64_t, MillsField::kBankSlots + 1>, 2> hand{};
  std::uint64_t blackToMove = 0;
  std::uint64_t takePending = 0;
};

constexpr std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = state += 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

constexpr ZobristKeys kKeys = [] {
  ZobristKeys keys;
  std::uint64_t state = 0x7e55a20;
  for (auto& side : keys.stone) {
    for (std::uint64_t& key : side) key = SplitMix(state);
  }
  for (auto& side : keys.hand) {
    for (std::uint64_t& key : side) key = SplitMix(state);
  }
  keys.blackToMove = SplitMix(state);
  keys.takePending = SplitMix(state);
  return keys;
}();

constexpr std::uint32_t Bit(int point) {
  return std::uint32_t{1} << point;
}

// Whether `stones` fill a line through `point`.
bool FillsLineThrough(std::uint32_t stones, int point) {
  const masks::CellLines& lines = masks::kCellLines[point];
  return (stones & lines.points[0]) == lines.points[0] ||
         (stones & lines.points[1]) == lines.points[1];
}

}  // namespace

PackedBoard PackedBoard::Start() {
  PackedBoard board;
  board.inHand = {MillsField::kBankSlots, MillsField::kBankSlots};
  board.SetKey();
  return board;
}

PackedBoard PackedBoard::Of(const MillsField& field) {
  const MillsField::Masks& fieldMasks = field.GetMasks();
  PackedBoard board;
  for (bool black : {false, true}) {
    board.stones[black] = masks::PointsOf(fieldMasks, black);
    board.inHand[black] =
        static_cast<std::uint8_t>(masks::CountBits(masks::OwnBankSlots(fieldMasks, black)));
  }
  board.blackToMove = field.blacksTurn;
  board.takePending = field.currState == MillsState::stealing;
  board.SetKey();
  return board;
}

// Play must arrive at this same value through its own XORs, because equality compares the keys as
// well.
void PackedBoard::SetKey() {
  key = 0;
  for (bool black : {false, true}) {
    masks::ForEachBit(stones[black], [&](int point) { key ^= kKeys.stone[black][point]; });
    key ^= kKeys.hand[black][inHand[black]];
  }
  if (blackToMove) key ^= kKeys.blackToMove;
  if (takePending) key ^= kKeys.takePending;
}

std::uint32_t PackedBoard::Empty() const {
  // The inversion also sets the bits above the points; the mask clears them.
  return ~(stones[0] | stones[1]) & static_cast<std::uint32_t>(masks::kPoints);
}

int PackedBoard::OnBoard(bool black) const {
  return masks::CountBits(stones[black]);
}

std::uint32_t PackedBoard::Takeable() const {
  const std::uint32_t theirs = stones[!blackToMove];
  const std::uint32_t free = theirs & ~masks::PointsOfLines(masks::FullLines(theirs));
  return free != 0 ? free : theirs;
}

bool PackedBoard::Lost() const {
  if (takePending) return false;
  const bool side = blackToMove;
  if (inHand[side] == 0 && OnBoard(side) < 3) return true;
  // Placements and jumps may go to any empty point, so only a sliding side can be blocked.
  if (Placing() || Jumping()) return false;
  const std::uint32_t empty = Empty();
  bool blocked = true;
  masks::ForEachBit(stones[side], [&](int stone) {
    blocked = blocked && (masks::kSlidesFrom[stone].reach & empty) == 0;
  });
  return blocked;
}

bool PackedBoard::Closes(int from, int to) const {
  // The stone leaves its old point first, or a move within one line could count both its ends.
  // kHand is 24, not below kPoints, so a placement clears nothing.
  const std::uint32_t source = from < kPoints ? Bit(from) : 0;
  return FillsLineThrough((stones[blackToMove] & ~source) | Bit(to), to);
}

void PackedBoard::GenerateMoves(PackedMoves& moves) const {
  moves.count = 0;
  // Moving a stone leaves the opponent's stones alone, so one mask serves every closing turn in
  // the list.
  const std::uint32_t takeable = Takeable();
  if (takePending) {
    masks::ForEachBit(takeable, [&](int take) { moves.Add(PackedMove::TakeOnly(take)); });
    return;
  }
  if (Lost()) return;
  const auto add = [&](int from, int to) {
    // With nothing to take, a closing turn is still listed once, without a take.
    if (!Closes(from, to) || takeable == 0) return moves.Add(PackedMove(from, to));
    masks::ForEachBit(takeable, [&](int take) { moves.Add(PackedMove(from, to, take)); });
  };
  const bool side = blackToMove;
  const std::uint32_t empty = Empty();
  if (Placing()) {
    // Play would otherwise lower a count of 0.
    if (inHand[side] == 0) return;
    masks::ForEachBit(empty, [&](int to) { add(PackedMove::kHand, to); });
    return;
  }
  const bool jumping = Jumping();
  masks::ForEachBit(stones[side], [&](int from) {
    const std::uint32_t targets = jumping ? empty : masks::kSlidesFrom[from].reach & empty;
    masks::ForEachBit(targets, [&](int to) { add(from, to); });
  });
}

void PackedBoard::Play(PackedMove move) {
  const bool side = blackToMove;
  if (move.IsPlacement()) {
    // Both counts are read before the decrement: going from 9 to 8 removes the key for 9 and adds
    // the one for 8.
    key ^= kKeys.hand[side][inHand[side]] ^ kKeys.hand[side][inHand[side] - 1];
    --inHand[side];
    stones[side] |= Bit(move.to());
    key ^= kKeys.stone[side][move.to()];
  } else if (!move.IsTakeOnly()) {
    // Toggling clears the source and sets the target only because the source is occupied and the
    // target empty.
    stones[side] ^= Bit(move.from()) | Bit(move.to());
    key ^= kKeys.stone[side][move.from()] ^ kKeys.stone[side][move.to()];
  }
  if (move.Takes()) {
    stones[!side] &= ~Bit(move.take());
    key ^= kKeys.stone[!side][move.take()];
    sinceTake = 0;
  } else {
    ++sinceTake;
  }
  if (takePending) key ^= kKeys.takePending;
  takePending = false;
  blackToMove = !side;
  key ^= kKeys.blackToMove;
}

Move FirstRulesMove(const MillsField& board, PackedMove move) {
  const auto point = [](int p) { return MillsField::fieldSpots[p]; };
  // For a closing turn the take is left out here; TakeRulesMove supplies it once this first move
  // is on the board.
  if (move.IsTakeOnly()) return TakeRulesMove(board, move);
  if (move.IsPlacement()) {
    return Move(board.GetColorBankField(board.blacksTurn)->coordinate, point(move.to()));
  }
  return Move(point(move.from()), point(move.to()));
}

// The move must carry a take, as kNone is not a point.
Move TakeRulesMove(const MillsField& board, PackedMove move) {
  const Coord slot = board.GetFreeBankField(board.blacksTurn)->coordinate;
  return Move(MillsField::fieldSpots[move.take()], slot);
}

}  // namespace tessaro

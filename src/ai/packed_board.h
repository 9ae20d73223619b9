#pragma once

#include <array>
#include <cstdint>

#include "rules/mills_field.h"
#include "rules/move.h"

// The strong level's own position: each side's stones on the 24 points as bits in field point
// order (bit i is MillsField::fieldSpots[i], as in rules/board_masks.h), the stones each side still
// has to place, the side to move and whether it must take first, with its Zobrist key. A turn is
// one PackedMove: a placement, slide or jump together with the take it earns when it closes a mill.
// The rules are those of MillsField, move for move (checked on random games in the tests); the
// bank slots are left out, since no rule reads them.
namespace tessaro {

// One turn. Points are 0-23 in field point order; kHand is the source of a placement, kNone stands
// for no take, or, with a take pending, for the source and target of a take on its own.
class PackedMove {
 public:
  static constexpr int kHand = 24;
  static constexpr int kNone = 25;

  // The null move: no turn at all (code 0, which no turn has, since a turn's source and target
  // differ).
  constexpr PackedMove() = default;
  constexpr PackedMove(int from, int to, int take = kNone)
      : code_(static_cast<std::uint16_t>(from | to << 5 | take << 10)) {}
  static constexpr PackedMove TakeOnly(int take) { return PackedMove(kNone, kNone, take); }
  static constexpr PackedMove FromCode(std::uint16_t code) {
    PackedMove move;
    move.code_ = code;
    return move;
  }

  constexpr int from() const { return code_ & 31; }
  constexpr int to() const { return code_ >> 5 & 31; }
  constexpr int take() const { return code_ >> 10 & 31; }
  constexpr bool IsPlacement() const { return from() == kHand; }
  constexpr bool IsTakeOnly() const { return from() == kNone; }
  constexpr bool Takes() const { return take() != kNone; }
  constexpr std::uint16_t code() const { return code_; }
  constexpr explicit operator bool() const { return code_ != 0; }

  friend constexpr bool operator==(PackedMove a, PackedMove b) = default;

 private:
  std::uint16_t code_ = 0;
};

// Room for every turn of any position: at most 24 placements, each closing mill with one take per
// takeable stone (no more than 216 in all), and fewer slides and jumps.
inline constexpr int kMaxTurns = 256;
struct PackedMoves {
  std::array<PackedMove, kMaxTurns> moves;
  int count = 0;

  void Add(PackedMove move) { moves[count++] = move; }
  const PackedMove* begin() const { return moves.data(); }
  const PackedMove* end() const { return moves.data() + count; }
};

struct PackedBoard {
  std::array<std::uint32_t, 2> stones{};  // indexed by black
  std::array<std::uint8_t, 2> inHand{};   // stones still to place, indexed by black
  bool blackToMove = false;
  bool takePending = false;  // the side to move has closed a mill and takes before anything else
  std::uint64_t key = 0;     // Zobrist key of all the above
  int sinceTake = 0;         // turns since the last take (or since the start); not in the key

  // A new game: nine stones in each hand, white to move.
  static PackedBoard Start();
  // The position of a rules board that is not over: a board waiting for a take (stealing) has a
  // take pending. The count since the last take starts at 0.
  static PackedBoard Of(const MillsField& board);

  std::uint32_t Empty() const;
  int OnBoard(bool black) const;
  // While either side has a stone to place, both are placing (the rules' placing phase).
  bool Placing() const { return (inHand[0] | inHand[1]) != 0; }
  // The side to move jumps: it has placed everything and has three stones on the points.
  bool Jumping() const { return !Placing() && OnBoard(blackToMove) == 3; }
  // The opponent's stones the side to move may take: those outside mills, or all of them when
  // every one stands in a mill.
  std::uint32_t Takeable() const;
  // Whether the side to move has lost: it cannot slide, or it has fewer than three stones on the
  // points and none to place. Never while a take is pending.
  bool Lost() const;

  // The turns of the side to move, none once it has lost. Stones in field point order, targets
  // likewise, each closing turn once per takeable stone.
  void GenerateMoves(PackedMoves& moves) const;
  // Whether moving a stone from `from` (kHand for a placement) to `to` closes a mill of the side to
  // move.
  bool Closes(int from, int to) const;
  // Plays a turn of GenerateMoves; the side to move passes to the opponent.
  void Play(PackedMove move);

  // The same position, the count since the last take aside.
  friend bool operator==(const PackedBoard& a, const PackedBoard& b) {
    return a.stones == b.stones && a.inHand == b.inHand && a.blackToMove == b.blackToMove &&
           a.takePending == b.takePending && a.key == b.key;
  }

 private:
  void SetKey();
};

// The rules move that starts a turn on `board`, whose position is the PackedBoard one: a placement
// comes from the lowest slot of the mover's bank that holds one of its stones, a take goes to the
// lowest free slot of the mover's bank (as GetAvailableMoves(true) has them).
Move FirstRulesMove(const MillsField& board, PackedMove move);
// The rules move of the take that ends a closing turn, on the board after its first move.
Move TakeRulesMove(const MillsField& board, PackedMove move);

}  // namespace tessaro

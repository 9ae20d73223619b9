#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/check.h"
#include "core/game_event.h"
#include "rules/closed_mill.h"
#include "rules/coord.h"
#include "rules/move.h"
#include "rules/spot.h"

namespace tessaro {

class MoveList;

// The phase of the side to move.
enum class MillsState : std::int32_t {
  placing = 0,
  moving = 1,
  stealing = 2,
  jumping = 3,
  gameover = 4,
};

// A whole position of the mills game: the 24 points and both banks as spots of one 9x9 grid, the
// phase machine, the legal moves and the undo history. Spots link to one another, so a board is
// neither copied nor moved; SetByOtherField copies a position into another board. Beside the
// spots the board keeps masks of where the stones stand (board_masks.h) for its hot queries;
// MoveStones keeps them, and whoever writes spot states directly calls RecountStones afterwards.
class MillsField {
 public:
  // The rules state from before one applied move, and the move itself.
  struct LastState {
    MillsState state;
    Move lastMove;
    bool blacksTurn;
    bool blackWins;
    bool blackJumping;
    bool whiteJumping;
  };

  // clang-format off
  // The 24 field points, row by row. Every scan over the board walks them in this order.
  static constexpr std::array<Coord, 24> fieldSpots{{
      {0, 0}, {0, 3}, {0, 6},
      {1, 1}, {1, 3}, {1, 5},
      {2, 2}, {2, 3}, {2, 4},
      {3, 0}, {3, 1}, {3, 2}, {3, 4}, {3, 5}, {3, 6},
      {4, 2}, {4, 3}, {4, 4},
      {5, 1}, {5, 3}, {5, 5},
      {6, 0}, {6, 3}, {6, 6},
  }};

  // One row per field point, in field point order: the point, then its neighbours left, up,
  // right, down; (-1, -1) where the line ends.
  static constexpr Coord kNone{-1, -1};
  static constexpr std::array<std::array<Coord, 5>, 24> spotConnections{{
      {{{0, 0}, kNone, kNone, {0, 3}, {3, 0}}},
      {{{0, 3}, {0, 0}, kNone, {0, 6}, {1, 3}}},
      {{{0, 6}, {0, 3}, kNone, kNone, {3, 6}}},
      {{{1, 1}, kNone, kNone, {1, 3}, {3, 1}}},
      {{{1, 3}, {1, 1}, {0, 3}, {1, 5}, {2, 3}}},
      {{{1, 5}, {1, 3}, kNone, kNone, {3, 5}}},
      {{{2, 2}, kNone, kNone, {2, 3}, {3, 2}}},
      {{{2, 3}, {2, 2}, {1, 3}, {2, 4}, kNone}},
      {{{2, 4}, {2, 3}, kNone, kNone, {3, 4}}},
      {{{3, 0}, kNone, {0, 0}, {3, 1}, {6, 0}}},
      {{{3, 1}, {3, 0}, {1, 1}, {3, 2}, {5, 1}}},
      {{{3, 2}, {3, 1}, {2, 2}, kNone, {4, 2}}},
      {{{3, 4}, kNone, {2, 4}, {3, 5}, {4, 4}}},
      {{{3, 5}, {3, 4}, {1, 5}, {3, 6}, {5, 5}}},
      {{{3, 6}, {3, 5}, {0, 6}, kNone, {6, 6}}},
      {{{4, 2}, kNone, {3, 2}, {4, 3}, kNone}},
      {{{4, 3}, {4, 2}, kNone, {4, 4}, {5, 3}}},
      {{{4, 4}, {4, 3}, {3, 4}, kNone, kNone}},
      {{{5, 1}, kNone, {3, 1}, {5, 3}, kNone}},
      {{{5, 3}, {5, 1}, {4, 3}, {5, 5}, {6, 3}}},
      {{{5, 5}, {5, 3}, {3, 5}, kNone, kNone}},
      {{{6, 0}, kNone, {3, 0}, {6, 3}, kNone}},
      {{{6, 3}, {6, 0}, {5, 3}, {6, 6}, kNone}},
      {{{6, 6}, {6, 3}, {3, 6}, kNone, kNone}},
  }};
  // clang-format on

  static constexpr int kGridSize = 9;
  static constexpr int kBankSlots = 9;

  std::array<std::array<Spot, kGridSize>, kGridSize> spots;
  MillsState currState = MillsState::placing;
  bool blacksTurn = false;
  bool blackWins = false;
  bool blackJumping = false;
  bool whiteJumping = false;

  GameEvent<Move> onMoveDone;
  GameEvent<bool> onGameOver;
  GameEvent<ClosedMill> onNewMill;
  GameEvent<Move> onUndo;

  // The undo history, oldest move first; a new board starts with it empty and keeps its capacity
  // when moves are taken back.
  std::vector<LastState> history;

  // A new game: all points empty, nine white stones in row 7, nine black in row 8, white to move.
  MillsField();
  MillsField(const MillsField&) = delete;
  MillsField& operator=(const MillsField&) = delete;

  // Board model.
  // The spot of a grid cell (a filler spot for the non-point cells of rows 0-6), or null for a
  // coordinate outside the grid.
  Spot* GetSpot(Coord coor) { return coor.IsInGrid() ? &spots[coor.x][coor.y] : nullptr; }
  const Spot* GetSpot(Coord coor) const {
    return coor.IsInGrid() ? &spots[coor.x][coor.y] : nullptr;
  }
  static bool IsValidSpot(const Spot* spot) { return spot != nullptr && spot->IsValid(); }
  static constexpr bool IsBankField(Coord spotPos) { return spotPos.x > 6; }
  static constexpr int GetBankCoordinate(bool black) { return black ? 8 : 7; }
  // Copies the phase, the side flags and all 81 states; keeps this board's history and events.
  void SetByOtherField(const MillsField& otherMillsField);

  // Where the stones stand, as masks (board_masks.h), each pair indexed by black: the stones in
  // cell bits, the points again in column order, the lines of three each colour fills, and the
  // number of stones on the points.
  struct Masks {
    std::array<std::uint64_t, 2> stones{};
    std::array<std::uint32_t, 2> columns{};
    std::array<std::uint16_t, 2> fullLines{};
    std::array<int, 2> onPoints{};
  };
  const Masks& GetMasks() const {
    TESSARO_CHECK(StoneMaskFault().empty(), StoneMaskFault().c_str());
    return masks_;
  }
  // Reads the masks anew from the spots: after writing spot states directly.
  void RecountStones();
  // What is wrong with the board, or an empty text: a colour without nine stones on the points
  // and in the banks, a mask that differs from a recount of the spots, or a link of a point that
  // does not lead back to it. Checked after every DoMove and Undo in builds with checks.
  std::string BoardFault() const;

  // Mills.
  int GetNumberOfStonesInMills(bool black) const;
  // One side's stones on the 24 points and, of those, the ones standing in a mill (a stone in two
  // mills counts once).
  struct StoneCount {
    int onBoard = 0;
    int inMills = 0;
  };
  // Both sides' counts, indexed by black (white first), from one walk over the points.
  std::array<StoneCount, 2> CountStones() const;

  // Move execution and phases.
  void DoMove(const Move& move, bool ai);
  void MoveStones(const Move& move);
  void CheckGameOver();
  bool HasAvailableMove(bool black) const;
  int GetStonesLeft(bool black) const;
  int GetBankStonesLeft(bool black) const;
  bool AreBankStonesLeft() const;

  // Legal moves, in engine order.
  std::vector<Move> GetAvailableMoves(bool ai) const;
  // The same moves, in place of what the list held.
  void GetAvailableMoves(bool ai, MoveList& moves) const;
  std::vector<Move> GetAvailableFieldMoves(bool ai) const;
  // The sizes of those two lists, counted without building them.
  int CountAvailableMoves(bool ai) const;
  int CountAvailableFieldMoves(bool ai) const;
  std::vector<const Spot*> GetFreeSpots() const;
  std::vector<const Spot*> GetSpotsByColor(bool black) const;
  const Spot* GetFreeBankField(bool black) const;
  const Spot* GetColorBankField(bool black) const;
  std::vector<const Spot*> GetColorBankFields(bool black) const;

  // Undo history.
  bool Undo(bool ai);
  // The top of the history, or null when it is empty.
  const LastState* GetLastState() const { return history.empty() ? nullptr : &history.back(); }

 private:
  // The parts of BoardFault on the masks: all three against the spots, and the stone masks alone
  // (checked by every mask query; the other two follow the stones in MoveStones).
  std::string MaskFault() const;
  std::string StoneMaskFault() const;
  void CheckBoard() const { TESSARO_CHECK(BoardFault().empty(), BoardFault().c_str()); }

  // Each missing link of a field point ends in a sentinel of its own.
  std::vector<Spot> sentinels_;
  Masks masks_;
};

}  // namespace tessaro

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "rules/mills_field.h"
#include "rules/notation.h"

namespace tessaro::testing {

// The cell of a point written in notation ("d6"); fails the test for anything else.
inline Coord At(std::string_view point) {
  const std::optional<Coord> cell = ParsePoint(point);
  EXPECT_TRUE(cell.has_value()) << point;
  return cell.value_or(Coord{});
}

inline std::vector<Coord> Points(std::string_view points) {
  std::vector<Coord> cells;
  for (const std::string& point : SplitRecord(points)) cells.push_back(At(point));
  return cells;
}

// Puts stones of one colour on the given points, each taken from the lowest slot of its own bank
// that still holds one, so that every colour keeps its nine stones.
inline void Put(MillsField& field, std::string_view points, bool black) {
  for (Coord cell : Points(points)) {
    if (const Spot* slot = field.GetColorBankField(black)) {
      field.GetSpot(slot->coordinate)->state = SpotStates::empty;
    }
    field.GetSpot(cell)->state = StoneOf(black);
    field.RecountStones();  // the next GetColorBankField reads the masks
  }
}

// A position after the placing phase: both colours on the given points, every other stone taken
// by the opponent and lying in the opponent's bank row, `black` to move in `phase`.
inline void Arrange(MillsField& field, std::string_view white, std::string_view black,
                    bool blacksTurn, MillsState phase) {
  Put(field, white, false);
  Put(field, black, true);
  const int taken[] = {9 - field.GetStonesLeft(false), 9 - field.GetStonesLeft(true)};
  for (bool side : {false, true}) {
    auto& prison = field.spots[MillsField::GetBankCoordinate(!side)];
    for (int slot = 0; slot < 9; ++slot) {
      prison[slot].state = slot < taken[side] ? StoneOf(side) : SpotStates::empty;
    }
  }
  field.RecountStones();
  field.blacksTurn = blacksTurn;
  field.currState = phase;
}

// White closes a7-d7-g7 and takes b2, leaving black three stones and so jumping, black to move.
// `record` as in DoMove.
inline void TakeBlackDownToThree(MillsField& field, bool record) {
  Arrange(field, "a7 d7 g4 a1 d1", "b6 d6 f6 b2", false, MillsState::moving);
  field.DoMove(Move(At("g4"), At("g7")), record);
  field.DoMove(Move(At("b2"), {7, 5}), record);
}

// Every event of a board, in the order raised: "mill", "move", "gameover white|black", "undo".
struct EventLog {
  std::vector<std::string> entries;
  std::vector<ClosedMill> mills;
  std::vector<Move> moves;

  explicit EventLog(MillsField& field) {
    field.onNewMill.AddListener([this](const ClosedMill& mill) {
      entries.push_back("mill");
      mills.push_back(mill);
    });
    field.onMoveDone.AddListener([this](const Move& move) {
      entries.push_back("move");
      moves.push_back(move);
    });
    field.onGameOver.AddListener([this](bool blackWins) {
      entries.push_back(std::string("gameover ") + (blackWins ? "black" : "white"));
    });
    field.onUndo.AddListener([this](const Move& move) {
      entries.push_back("undo");
      moves.push_back(move);
    });
  }
};

}  // namespace tessaro::testing

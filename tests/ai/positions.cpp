/*
 * Builds rules boards for tests, either from a hand-written position or by playing a record, and
 * flattens a board into a value that can be compared. Build depends on its order of steps: the
 * stones put on the board are counted first, and those counts decide how many go into the
 * opponent's bank row. Bad input is reported as a test failure, but a board is still returned.
 */
#include "positions.h"

#include <gtest/gtest.h>

#include "ai/random_bools.h"
#include "rules/notation.h"

namespace tessaro::testing {
namespace {

// Returns how many tokens parsed, not how many points are occupied: a point named twice counts
// twice, which leaves one stone too few for the taker's bank.
int PutOnBoard(MillsField& board, const std::string& points, bool black) {
  int count = 0;
  for (const std::string& token : SplitRecord(points)) {
    const std::optional<Coord> point = ParsePoint(token);
    EXPECT_TRUE(point.has_value()) << token;
    if (!point) continue;
    board.GetSpot(*point)->state = StoneOf(black);
    ++count;
  }
  return count;
}

// Stones still to place fill their own bank row from the top slot down.
void PutInOwnBank(MillsField& board, bool black, int toPlace) {
  auto& row = board.spots[MillsField::GetBankCoordinate(black)];
  for (int slot = MillsField::kBankSlots - toPlace; slot < MillsField::kBankSlots; ++slot) {
    row[slot].state = StoneOf(black);
  }
}

// Taken stones fill the taker's bank row from slot 0 up.
void PutInTakersBank(MillsField& board, bool black, int taken) {
  // These assertions leave only this helper; Build carries on. The row may already hold its
  // owner's unplaced stones at the far end, so the check for an empty slot works only if
  // PutInOwnBank has run for both sides.
  ASSERT_GE(taken, 0) << "more than nine stones";
  auto& row = board.spots[MillsField::GetBankCoordinate(!black)];
  for (int slot = 0; slot < taken; ++slot) {
    ASSERT_TRUE(row[slot].IsEmpty()) << "bank row overfull";
    row[slot].state = StoneOf(black);
  }
}

}  // namespace

std::unique_ptr<MillsField> Build(const Position& position) {
  auto board = std::make_unique<MillsField>();
  const int white = PutOnBoard(*board, position.white, false);
  const int black = PutOnBoard(*board, position.black, true);
  // Both rows are emptied whatever a new board holds, so that the counts alone decide what lies in
  // them.
  for (bool side : {false, true}) {
    for (int slot = 0; slot < MillsField::kBankSlots; ++slot) {
      board->spots[MillsField::GetBankCoordinate(side)][slot].state = SpotStates::empty;
    }
  }
  PutInOwnBank(*board, false, position.whiteToPlace);
  PutInOwnBank(*board, true, position.blackToPlace);
  // With four white stones on the board and none to place, 9 - 4 - 0 = 5 go to slots 0 to 4 of
  // black's row.
  PutInTakersBank(*board, false, MillsField::kBankSlots - white - position.whiteToPlace);
  PutInTakersBank(*board, true, MillsField::kBankSlots - black - position.blackToPlace);
  board->RecountStones();
  board->blacksTurn = position.blacksTurn;
  board->currState = position.currState;
  return board;
}

std::unique_ptr<MillsField> Play(const std::string& record) {
  auto board = std::make_unique<MillsField>();
  const RecordResult result = ApplyRecord(*board, record);
  EXPECT_TRUE(result.ok()) << result.error;
  return board;
}

Snapshot Snap(const MillsField& board) {
  Snapshot snapshot{board.currState,    board.blacksTurn,   board.blackWins,
                    board.blackJumping, board.whiteJumping, {}};
  // The fixed row-by-row order makes equal vectors mean equal cells. The move history is left out,
  // so a caller that cares about it checks it separately.
  for (const auto& row : board.spots) {
    for (const Spot& spot : row) snapshot.states.push_back(spot.state);
  }
  return snapshot;
}

std::vector<bool> BitsWithOnesAt(std::vector<int> positions) {
  std::vector<bool> bits(RandomBools::randomBoolsLength, false);
  // The checked access throws for a position outside the table instead of writing past its end.
  for (int p : positions) bits.at(p) = true;
  return bits;
}

}  // namespace tessaro::testing

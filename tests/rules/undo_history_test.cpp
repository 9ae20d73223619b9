/*
 * Plays short games on a real MillsField and takes moves back, checking that stones, turn, phase
 * and flags return to what they were before the move. Positions come from a played record or from
 * Arrange, and an EventLog attached after the setup sees just what Undo raises. Undo(false)
 * announces the move through onUndo, while Undo(true) works in silence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/mills_field.h"
#include "rules/notation.h"
#include "test_positions.h"

namespace tessaro {
namespace {

using testing::Arrange;
using testing::At;
using testing::EventLog;
using testing::TakeBlackDownToThree;

using Events = std::vector<std::string>;

// White closes the top row with its fourth stone and may take.
constexpr const char* kMillRecord = "a7 b6 d7 d6 a4 b4 g7";

TEST(UndoHistory, NothingToTakeBack) {
  MillsField field;
  EventLog log(field);
  EXPECT_FALSE(field.Undo(false));
  EXPECT_FALSE(field.Undo(true));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(field.GetBankStonesLeft(false), 9);
}

TEST(UndoHistory, TakingBackATakeReturnsTheStoneAndTheRightToTake) {
  MillsField field;
  ASSERT_TRUE(ApplyRecord(field, kMillRecord).ok());
  // The record leaves white with a closed mill and the right to take, so this move carries black's
  // b4 into white's bank row.
  const Move take(At("b4"), {7, 2});  // white's slots 0-3 are empty after its four placements
  field.DoMove(take, false);
  EventLog log(field);
  EXPECT_TRUE(field.Undo(false));
  EXPECT_EQ(field.GetSpot(At("b4"))->state, SpotStates::black);
  EXPECT_TRUE(field.GetSpot({7, 2})->IsEmpty());
  EXPECT_EQ(field.currState, MillsState::stealing);
  EXPECT_FALSE(field.blacksTurn);
  EXPECT_EQ(log.entries, Events{"undo"});
  EXPECT_EQ(log.moves, std::vector<Move>{take});  // in the direction it was played
}

TEST(UndoHistory, TakingBackAMillClosingPlacementReturnsTheStoneToItsSlot) {
  MillsField field;
  ASSERT_TRUE(ApplyRecord(field, kMillRecord).ok());
  // The placement is still the latest entry because white has not taken yet; the stone came from
  // slot 3, as slots 0-2 had served a7, d7 and a4.
  ASSERT_EQ(field.GetLastState()->lastMove, Move({7, 3}, At("g7")));
  EXPECT_TRUE(field.Undo(true));
  EXPECT_EQ(field.currState, MillsState::placing);
  EXPECT_FALSE(field.blacksTurn);
  EXPECT_TRUE(field.GetSpot(At("g7"))->IsEmpty());
  EXPECT_EQ(field.GetSpot({7, 3})->state, SpotStates::white);
}

TEST(UndoHistory, TakingBackTheEndOfTheGameGivesTheTurnBackToTheMover) {
  MillsField field;
  Arrange(field, "a4 d6 b4 g1", "a7 d7 g7 b6", false, MillsState::moving);
  // With g4 filled, black's a7, d7, g7 and b6 have no empty neighbour, and four stones may not
  // jump, so white wins.
  field.DoMove(Move(At("g1"), At("g4")), false);
  ASSERT_EQ(field.currState, MillsState::gameover);
  EventLog log(field);
  EXPECT_TRUE(field.Undo(true));
  EXPECT_EQ(field.currState, MillsState::moving);
  EXPECT_FALSE(field.blackWins);
  EXPECT_FALSE(field.blacksTurn);
  EXPECT_EQ(field.GetSpot(At("g1"))->state, SpotStates::white);
  EXPECT_TRUE(log.entries.empty());
}

TEST(UndoHistory, TakingBackTheDropToThreeClearsTheJumpingFlag) {
  MillsField field;
  TakeBlackDownToThree(field, true);
  ASSERT_TRUE(field.blackJumping);
  // Takes back the capture of b2 but not the mill before it, so black has four stones again and
  // white is back to choosing one.
  field.Undo(true);
  EXPECT_FALSE(field.blackJumping);
  EXPECT_EQ(field.currState, MillsState::stealing);
}

TEST(UndoHistory, AListenerMayPlayAgainWhileAMoveIsTakenBack) {
  MillsField field;
  ASSERT_TRUE(ApplyRecord(field, "a7 b6").ok());
  const Move replay({8, 0}, At("g1"));
  bool replayed = false;
  field.onUndo.AddListener([&](const Move&) {
    if (!replayed) {
      replayed = true;
      // Works only if Undo has already put black's stone back into {8, 0} and given black the turn
      // before it raises the event.
      field.DoMove(replay, false);
    }
  });
  EXPECT_TRUE(field.Undo(false));
  EXPECT_EQ(field.GetSpot(At("g1"))->state, SpotStates::black);
  EXPECT_EQ(field.GetLastState()->lastMove, replay);
  // Two moves remain, the replayed g1 and white's a7, so the third call finds nothing.
  EXPECT_TRUE(field.Undo(true));
  EXPECT_TRUE(field.Undo(true));
  EXPECT_FALSE(field.Undo(true));
  EXPECT_EQ(field.GetBankStonesLeft(false), 9);
  EXPECT_EQ(field.GetBankStonesLeft(true), 9);
}

}  // namespace
}  // namespace tessaro

/*
 * Plays single moves through DoMove on a fresh or arranged board and checks what they leave
 * behind: stones, turn, phase, jumping flags and the order of the events. An EventLog hears only
 * what happens after its construction, so the tests build it once the setup moves are done. DoMove
 * takes the move and an AI flag; with the flag set the board changes in the same way, but the move
 * and mill events stay silent. Positions come either from real placements or from Arrange, which
 * sets stones, side to move and phase directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/mills_field.h"
#include "rules/move.h"
#include "test_positions.h"

namespace tessaro {
namespace {

using testing::Arrange;
using testing::At;
using testing::EventLog;
using testing::Points;
using testing::Put;
using testing::TakeBlackDownToThree;

using Events = std::vector<std::string>;

// Invert returns the same object, so a caller that still needs the original move has to copy it
// first. DebugString prints raw coordinates, even those outside the grid.
TEST(Move, InvertSwapsInPlaceAndDebugStringNamesBothCells) {
  Move move({7, 0}, {0, 0});
  EXPECT_EQ(&move.Invert(), &move);
  EXPECT_EQ(move, Move({0, 0}, {7, 0}));
  EXPECT_EQ(Move({7, 0}, {0, 0}).DebugString(), "Move From: (7, 0) To: (0, 0)");
  EXPECT_EQ(Move({-1, -1}, {12, 3}).DebugString(), "Move From: (-1, -1) To: (12, 3)");
}

TEST(MoveExecution, FirstPlacementPassesTheTurn) {
  MillsField field;
  EventLog log(field);
  field.DoMove(Move({7, 0}, {0, 0}), false);
  EXPECT_EQ(field.GetSpot({0, 0})->state, SpotStates::white);
  EXPECT_TRUE(field.GetSpot({7, 0})->IsEmpty());
  EXPECT_TRUE(field.blacksTurn);
  EXPECT_EQ(field.currState, MillsState::placing);
  EXPECT_EQ(log.entries, Events{"move"});
  EXPECT_EQ(log.moves, std::vector<Move>{Move({7, 0}, {0, 0})});
}

// White places a7 d7 g7 (closing the top row) while black places b6 d6 b4.
void PlayTopRowMill(MillsField& field) {
  // Stops one stone short of the mill: after these six placements it is white's turn, a7 and d7
  // are set, and white's slots 0 to 2 are spent. Callers close the row themselves by placing g7
  // from slot {7, 3}.
  const char* placements[] = {"a7", "b6", "d7", "d6", "a4", "b4"};
  // Next unused bank slot per side, indexed by the colour flag: white at 0, black at 1.
  int slot[2] = {0, 0};
  for (int i = 0; i < 6; ++i) {
    const bool black = i % 2 == 1;
    field.DoMove(Move({MillsField::GetBankCoordinate(black), slot[black]++}, At(placements[i])),
                 false);
  }
}

TEST(MoveExecution, ClosingAMillKeepsTheTurnToTake) {
  MillsField field;
  PlayTopRowMill(field);
  EventLog log(field);
  field.DoMove(Move({7, 3}, At("g7")), false);
  EXPECT_EQ(field.currState, MillsState::stealing);
  EXPECT_FALSE(field.blacksTurn);
  // The mill is announced before the move that closed it.
  EXPECT_EQ(log.entries, (Events{"mill", "move"}));
  ASSERT_EQ(log.mills.size(), 1u);
  std::vector<Coord> mill;
  for (const Spot* spot : log.mills[0].spots) mill.push_back(spot->coordinate);
  EXPECT_EQ(mill, Points("a7 d7 g7"));
}

TEST(MoveExecution, ATakeLandsInTheTakersBankAndPassesTheTurn) {
  MillsField field;
  PlayTopRowMill(field);
  field.DoMove(Move({7, 3}, At("g7")), false);
  EventLog log(field);
  // A take is an ordinary move from the victim's point into an empty slot of the taker's row. Slot
  // {7, 0} is free because white's first placement came from there.
  field.DoMove(Move(At("b4"), {7, 0}), false);
  EXPECT_TRUE(field.GetSpot(At("b4"))->IsEmpty());
  EXPECT_EQ(field.GetSpot({7, 0})->state, SpotStates::black);
  EXPECT_TRUE(field.blacksTurn);
  // Black has only two stones on the board here, yet the game goes on, because the phase stays
  // placing while stones are left in the banks.
  EXPECT_EQ(field.currState, MillsState::placing);
  EXPECT_EQ(log.entries, Events{"move"});
  // The black stone in white's row is neither white's to place nor black's.
  EXPECT_EQ(field.GetBankStonesLeft(false), 5);
  EXPECT_EQ(field.GetBankStonesLeft(true), 6);
  EXPECT_EQ(field.GetStonesLeft(true), 2);
  EXPECT_TRUE(field.AreBankStonesLeft());
}

TEST(MoveExecution, BankCountsIgnoreTakenStones) {
  MillsField field;
  Arrange(field, "a7 d7 g7", "b6 d6 f6 b4", false, MillsState::moving);
  EXPECT_FALSE(field.AreBankStonesLeft());
  EXPECT_EQ(field.GetBankStonesLeft(false), 0);
  EXPECT_EQ(field.GetBankStonesLeft(true), 0);
  EXPECT_EQ(field.GetStonesLeft(false), 3);
  EXPECT_EQ(field.GetStonesLeft(true), 4);
}

// Black places its last stone, leaving white (to move next) with the given stones.
struct LastPlacementCase {
  const char* name;
  const char* white;
  const char* black;  // black's stones before the last placement
  const char* last;
  MillsState phase;
  bool whiteJumping;
  Events events;
};

void PrintTo(const LastPlacementCase& c, std::ostream* os) {
  *os << c.name;
}

class LastPlacementTest : public ::testing::TestWithParam<LastPlacementCase> {};

TEST_P(LastPlacementTest, DecidesTheNextPhaseFromTheNextSidesStones) {
  const LastPlacementCase& c = GetParam();
  MillsField field;
  Arrange(field, c.white, std::string(c.black) + " " + c.last, true, MillsState::placing);
  // Give black's last stone back to its bank, so that placing it ends the placing phase.
  const Coord slot = field.GetFreeBankField(true)->coordinate;
  // MoveStones only shifts the stone, so black still has the turn when DoMove places it again. The
  // log is attached afterwards and sees that placement alone.
  field.MoveStones(Move(At(c.last), slot));
  ASSERT_TRUE(field.AreBankStonesLeft());
  EventLog log(field);
  field.DoMove(Move(slot, At(c.last)), false);
  EXPECT_EQ(field.currState, c.phase);
  EXPECT_EQ(field.whiteJumping, c.whiteJumping);
  EXPECT_FALSE(field.blackJumping);
  EXPECT_EQ(log.entries, c.events);
  if (c.phase == MillsState::gameover) {
    EXPECT_TRUE(field.blackWins);
    EXPECT_TRUE(field.blacksTurn);  // the winner
  } else {
    EXPECT_FALSE(field.blacksTurn);
  }
}

// White's stone count picks the phase once the last bank stone is down: four stones slide, three
// jump, two lose. In the Blocked case white has four stones, but a7 sees only d7 and a4, d7 sees
// a7, g7 and d6, a4 sees a7, b4 and a1, and d6 sees d7, b6, f6 and d5, all of them occupied.
INSTANTIATE_TEST_SUITE_P(
    Phases, LastPlacementTest,
    ::testing::Values(
        LastPlacementCase{
            "Moving", "a7 d7 b4 c3", "g1 d1 f2", "e3", MillsState::moving, false, {"move"}},
        LastPlacementCase{
            "Jumping", "a7 d7 b4", "g1 d1 f2", "e3", MillsState::jumping, true, {"move"}},
        LastPlacementCase{"TooFewStones",
                          "a7 d7",
                          "g1 d1 f2",
                          "e3",
                          MillsState::gameover,
                          false,
                          {"move", "gameover black"}},
        // Four white stones, hemmed in by each other and by black once d5 is taken.
        LastPlacementCase{"Blocked",
                          "a7 d7 a4 d6",
                          "g7 b4 a1 b6 f6",
                          "d5",
                          MillsState::gameover,
                          false,
                          {"move", "gameover black"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MoveExecution, ATakeThatLeavesTwoStonesEndsTheGameAfterTheMoveEvent) {
  MillsField field;
  Arrange(field, "a7 d7 g4 a1", "c3 e3 d2", false, MillsState::moving);
  field.DoMove(Move(At("g4"), At("g7")), false);
  ASSERT_EQ(field.currState, MillsState::stealing);
  EventLog log(field);
  // Both start values differ from what is expected below, so a listener that was not called would
  // make the test fail.
  MillsState phaseAtMoveDone = MillsState::placing;
  bool turnAtMoveDone = false;
  field.onMoveDone.AddListener([&](const Move&) {
    phaseAtMoveDone = field.currState;
    turnAtMoveDone = field.blacksTurn;
  });
  // Taking c3 leaves black with e3 and d2, one stone too few to go on.
  field.DoMove(Move(At("c3"), {7, 6}), false);
  EXPECT_EQ(field.currState, MillsState::gameover);
  EXPECT_FALSE(field.blackWins);
  EXPECT_FALSE(field.blacksTurn);
  EXPECT_EQ(log.entries, (Events{"move", "gameover white"}));
  // The listeners of the move see the next side to move, not yet the end of the game.
  EXPECT_EQ(phaseAtMoveDone, MillsState::moving);
  EXPECT_TRUE(turnAtMoveDone);
}

// Black keeps four stones, but white's slide to g4 leaves none of them a free neighbour.
void SetUpBlockade(MillsField& field) {
  // Before the slide g7 could still go to g4. Once white stands there, a7 is shut in by d7 and a4,
  // d7 by a7, g7 and d6, g7 by d7 and g4, and b6 by d6 and b4.
  Arrange(field, "a4 d6 b4 g1", "a7 d7 g7 b6", false, MillsState::moving);
}

TEST(MoveExecution, ASideWithNoSlideLosesWhateverItsStones) {
  MillsField field;
  SetUpBlockade(field);
  EventLog log(field);
  field.DoMove(Move(At("g1"), At("g4")), false);
  EXPECT_EQ(field.currState, MillsState::gameover);
  EXPECT_FALSE(field.blackWins);
  EXPECT_FALSE(field.blacksTurn);
  EXPECT_EQ(log.entries, (Events{"move", "gameover white"}));
}

TEST(MoveExecution, AiMovesRaiseOnlyTheEndOfTheGame) {
  MillsField field;
  SetUpBlockade(field);
  EventLog log(field);
  field.DoMove(Move(At("g1"), At("g4")), true);
  EXPECT_EQ(log.entries, Events{"gameover white"});

  // The same flag also hides the mill event, while the phase still changes to stealing.
  MillsField milling;
  PlayTopRowMill(milling);
  EventLog quiet(milling);
  milling.DoMove(Move({7, 3}, At("g7")), true);
  EXPECT_EQ(milling.currState, MillsState::stealing);
  EXPECT_TRUE(quiet.entries.empty());
}

TEST(MoveExecution, ASideDownToThreeJumpsFromThenOn) {
  MillsField field;
  TakeBlackDownToThree(field, false);
  EXPECT_EQ(field.currState, MillsState::jumping);
  EXPECT_TRUE(field.blacksTurn);
  EXPECT_TRUE(field.blackJumping);
  EXPECT_FALSE(field.whiteJumping);
  // b6 and c3 are not neighbours, so this is a jump. The phase belongs to the side about to move:
  // it turns to moving for white and back to jumping for black, while the blackJumping flag stays
  // set throughout.
  field.DoMove(Move(At("b6"), At("c3")), false);
  EXPECT_EQ(field.currState, MillsState::moving);
  field.DoMove(Move(At("d1"), At("d2")), false);
  EXPECT_EQ(field.currState, MillsState::jumping);
  EXPECT_TRUE(field.blackJumping);
}

TEST(MoveExecution, AStoneMovedOntoItsOwnPointStaysThere) {
  MillsField field;
  field.DoMove(Move({7, 0}, {0, 0}), false);
  // With equal source and target, clearing the source after filling the target would wipe out the
  // stone. Undo has the same trap in the other direction.
  field.DoMove(Move({0, 0}, {0, 0}), false);
  EXPECT_EQ(field.GetSpot({0, 0})->state, SpotStates::white);
  field.Undo(false);
  // Only the second move is taken back here. Had DoMove skipped it instead of recording it, this
  // undo would have removed the placement and left a7 empty.
  EXPECT_EQ(field.GetSpot({0, 0})->state, SpotStates::white);
}

TEST(MoveExecution, MovesOffTheGridAreIgnored) {
  MillsField field;
  EventLog log(field);
  // Valid indices run from 0 to 8 on both axes; the three moves break that rule with a negative
  // target, a source row of 9 and a target column of 9. Neither DoMove nor the lower-level
  // MoveStones may touch the board or the history for them.
  for (const Move& move : {Move({7, 0}, {-1, -1}), Move({9, 0}, {0, 0}), Move({7, 0}, {0, 9})}) {
    field.DoMove(move, false);
    field.MoveStones(move);
  }
  EXPECT_EQ(field.GetLastState(), nullptr);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(field.GetBankStonesLeft(false), 9);
  EXPECT_FALSE(field.blacksTurn);
}

}  // namespace
}  // namespace tessaro

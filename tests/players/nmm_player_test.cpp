/*
 * Takes an nmmPlayer through its states and checks what it offers and which moves it reports. A
 * person goes from Waiting to Selecting on RequestMove(), to Moving when a source is tapped, and
 * back to Waiting when a target is tapped and the move is reported. A computer side goes straight
 * to Moving and reports once its search has run and enough scene time has passed. Searches wait in
 * scene.pool until RunAll(), which lets a test step in between request and answer. Reports gather
 * in scene.reported; a test that needs the board to go on plays the move itself.
 */
#include "players/nmm_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "players_scene.h"
#include "rules/mills_field.h"

namespace tessaro {
namespace {

using testing::At;
using State = nmmPlayer::GameState;

// Builds cells of one bank row in the order given: Slots(7, {0, 1}) is (7, 0) and (7, 1), the
// first two slots of white's bank. The order matters, as the tests compare whole vectors.
std::vector<Coord> Slots(int row, std::initializer_list<int> slots) {
  std::vector<Coord> cells;
  for (const int slot : slots) cells.emplace_back(row, slot);
  return cells;
}

std::vector<Coord> FreePoints(const MillsField& board) {
  std::vector<Coord> points;
  for (const Spot* spot : board.GetFreeSpots()) points.push_back(spot->coordinate);
  return points;
}

class PersonTest : public ::testing::Test {
 protected:
  testing::PlayersScene scene;
  // Bound to a player inside scene, so it has to stay declared below it.
  nmmPlayer& white = *scene.white;
};

TEST_F(PersonTest, PlacingOffersEveryOwnBankStoneThenEveryFreePoint) {
  white.RequestMove(scene.board);
  EXPECT_EQ(white.currState, State::Selecting);
  EXPECT_EQ(scene.Sources(white), Slots(7, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(scene.Targets(white).empty());

  ASSERT_TRUE(scene.Tap(white, Coord(7, 4)));
  EXPECT_EQ(white.currState, State::Moving);
  EXPECT_EQ(scene.Targets(white), FreePoints(*scene.board));
  EXPECT_EQ(scene.Targets(white).size(), 24u);
  EXPECT_EQ(scene.Sources(white).size(), 9u) << "every source stays selectable";
  EXPECT_TRUE(scene.IsSelected(white, Coord(7, 4)));

  ASSERT_TRUE(scene.Tap(white, At("d6")));
  ASSERT_EQ(scene.reported.size(), 1u);
  EXPECT_EQ(scene.reported[0].first, Move(Coord(7, 4), At("d6")));
  EXPECT_EQ(scene.reported[0].second, &white);
  EXPECT_EQ(white.currState, State::Waiting);
  EXPECT_TRUE(white.ui->highlightElements.empty());
}

TEST_F(PersonTest, TakeOffersTheStonesOutsideMillsThenTheFreeSlotsOfTheTakersBank) {
  scene.Play("a7 a4 d7 b4 g7");
  white.RequestMove(scene.board);
  EXPECT_EQ(scene.Sources(white), (std::vector<Coord>{At("a4"), At("b4")}));
  ASSERT_TRUE(scene.Tap(white, At("b4")));
  // White's a7, d7 and g7 left slots 0 to 2 of its bank empty, and the taken coin goes into one of
  // these.
  EXPECT_EQ(scene.Targets(white), Slots(7, {0, 1, 2}));
  ASSERT_TRUE(scene.Tap(white, Coord(7, 1)));
  ASSERT_EQ(scene.reported.size(), 1u);
  EXPECT_EQ(scene.reported[0].first, Move(At("b4"), Coord(7, 1)));
}

TEST_F(PersonTest, DeselectingForgetsTheSourceEvenWithoutAHighlightManager) {
  // Without ui there are no highlights to tap, so the cells go straight to UiSelection(). The same
  // cell twice means select and then deselect, and Coord() stands for no selection.
  white.ui = nullptr;
  white.RequestMove(scene.board);
  white.UiSelection(Coord(7, 4));
  ASSERT_EQ(white.selectedCoordinate, Coord(7, 4));
  white.UiSelection(Coord(7, 4));
  EXPECT_EQ(white.currState, State::Selecting);
  EXPECT_EQ(white.selectedCoordinate, Coord());
}

// Sliding: white can play b4-b2 or f4-f2 only.
constexpr const char* kSliding = "a7 a4 a1 d7 b4 b6 d6 f6 g7 d5 f4 g4 c5 c4 e5 e4 g1 d1";

TEST_F(PersonTest, TappingAnotherSourceMovesTheSelectionAndTheSelectedOneDeselects) {
  scene.Play(kSliding);
  white.RequestMove(scene.board);
  ASSERT_TRUE(scene.Tap(white, At("b4")));
  EXPECT_EQ(scene.Targets(white), std::vector<Coord>{At("b2")});

  // f4 is a source and not a target of b4, so this tap moves the selection instead of playing a
  // move. The targets must change with it, from b2 to f2.
  ASSERT_TRUE(scene.Tap(white, At("f4")));
  EXPECT_EQ(white.currState, State::Moving);
  EXPECT_EQ(white.selectedCoordinate, At("f4"));
  EXPECT_EQ(scene.Targets(white), std::vector<Coord>{At("f2")});
  EXPECT_TRUE(scene.IsSelected(white, At("f4")));
  EXPECT_FALSE(scene.IsSelected(white, At("b4")));

  ASSERT_TRUE(scene.Tap(white, At("f4")));
  EXPECT_EQ(white.currState, State::Selecting);
  EXPECT_EQ(white.selectedCoordinate, Coord());
  EXPECT_TRUE(scene.Targets(white).empty());
  EXPECT_EQ(scene.Sources(white), (std::vector<Coord>{At("b4"), At("f4")}));

  // Selects b4 first and then switches, so a source kept from the first tap would show up as b4-f2
  // in the report.
  ASSERT_TRUE(scene.Tap(white, At("b4")));
  ASSERT_TRUE(scene.Tap(white, At("f4")));
  ASSERT_TRUE(scene.Tap(white, At("f2")));
  ASSERT_EQ(scene.reported.size(), 1u);
  EXPECT_EQ(scene.reported[0].first, Move(At("f4"), At("f2"))) << "the move leaves the new source";
}

TEST_F(PersonTest, RequestsWhileBuildingAMoveAndTapsWhileWaitingAreIgnored) {
  ASSERT_FALSE(scene.Tap(white, Coord(7, 0))) << "nothing is highlighted before a request";
  white.RequestMove(scene.board);
  ASSERT_TRUE(scene.Tap(white, Coord(7, 2)));
  // A second request while slot 2 is selected must not throw the half-built move away: state,
  // selection and all 24 targets stay.
  white.RequestMove(scene.board);
  EXPECT_EQ(white.currState, State::Moving);
  EXPECT_EQ(white.selectedCoordinate, Coord(7, 2));
  EXPECT_EQ(scene.Targets(white).size(), 24u);
  white.UiSelection(At("a7"));
  EXPECT_EQ(white.currState, State::Waiting);
  white.UiSelection(At("d6"));  // a tap that reaches the side after its move was reported
  EXPECT_EQ(scene.reported.size(), 1u);
}

class ComputerTest : public ::testing::Test {
 protected:
  // Runs the waiting search now, then frames for the given scene time.
  void Think(float seconds) {
    scene.pool.RunAll();
    scene.RunFor(seconds);
  }

  testing::PlayersScene scene{true, true};
  nmmPlayer& white = *scene.white;
};

TEST_F(ComputerTest, AnswerIsReportedAfterTheMinimumThinkingTime) {
  white.RequestMove(scene.board);
  EXPECT_EQ(white.currState, State::Moving);
  EXPECT_TRUE(white.thinking);
  EXPECT_TRUE(scene.ThinkingShown(*scene.whiteHome));
  // The search is already done when these frames start, yet 0.9 seconds is too early for the
  // report. Another 0.2 makes 1.1, which is past the minimum.
  Think(0.9f);
  EXPECT_TRUE(scene.reported.empty());
  scene.RunFor(0.2f);
  ASSERT_EQ(scene.reported.size(), 1u);
  // The choice of opening move is left to the level, so the test asks only that it is legal on the
  // board as it was when requested.
  const std::vector<Move> legal = scene.board->GetAvailableMoves(false);
  EXPECT_NE(std::find(legal.begin(), legal.end(), scene.reported[0].first), legal.end());
  EXPECT_EQ(white.currState, State::Waiting);
  EXPECT_FALSE(white.thinking);
  EXPECT_FALSE(scene.ThinkingShown(*scene.whiteHome));
}

TEST_F(ComputerTest, SwitchingAThinkingSideToAPersonShowsItsSourcesAndDropsTheAnswer) {
  white.RequestMove(scene.board);
  white.ResetUI();
  white.SetAI(false);
  EXPECT_EQ(white.currState, State::Selecting);
  EXPECT_EQ(scene.Sources(white).size(), 9u);
  EXPECT_FALSE(white.thinking);
  EXPECT_FALSE(scene.ThinkingShown(*scene.whiteHome));
  // Lets the abandoned search finish and waits well past the thinking time: its answer must
  // neither be reported nor disturb the person's selection.
  Think(2.0f);
  EXPECT_TRUE(scene.reported.empty());
  EXPECT_EQ(white.currState, State::Selecting);
}

TEST_F(ComputerTest, SwitchingToTheComputerThinksAtOnceOnlyOnItsOwnTurnOfARunningGame) {
  nmmPlayer& black = *scene.black;
  // Writing isAI directly makes the side a person without the effects of SetAI(), so the call
  // below is a real switch.
  black.isAI = false;
  black.SetAI(true);
  EXPECT_FALSE(black.thinking) << "white is to move";
  EXPECT_EQ(scene.pool.WaitingCount(), 0u);

  white.isAI = false;
  white.SetAI(true);
  EXPECT_TRUE(white.thinking);
  EXPECT_EQ(white.currState, State::Moving);
  EXPECT_EQ(scene.pool.WaitingCount(), 1u);
  Think(1.1f);
  EXPECT_EQ(scene.reported.size(), 1u);

  // Black's last take leaves white without a move. The game is over, so switching white to the
  // computer must start no search.
  scene.Play(
      "a7 a4 a1 d7 b4 b6 d6 f6 g7 d5 f4 g4 c5 c4 e5 e4 g1 d1 b4-b2 b6-b4 xb2 d6-b6 f6-d6 xf4");
  ASSERT_EQ(scene.board->currState, MillsState::gameover);
  white.isAI = false;
  white.SetAI(true);
  EXPECT_FALSE(white.thinking) << "nothing starts after the game has ended";
}

TEST_F(ComputerTest, AFreshOpponentNeverDeliversTheOldSearch) {
  white.RequestMove(scene.board);
  const NmmAi* old = white.ai.get();
  white.ResetAI(scene.board);
  EXPECT_NE(white.ai.get(), old);
  EXPECT_TRUE(white.thinking) << "a reset changes neither the state nor the flag";
  // The new opponent was never asked and the old one's answer is dropped, so nothing is reported
  // although thinking is still true.
  Think(2.0f);
  EXPECT_TRUE(scene.reported.empty());
}

TEST_F(ComputerTest, DestroyedPlayerLeavesItsSearchHarmless) {
  white.RequestMove(scene.board);
  // The search is still waiting in the pool when its player goes. After this call white must not
  // be used, so the check reads only scene.reported.
  scene.scene().DestroyImmediate(white.gameObject());
  Think(2.0f);
  EXPECT_TRUE(scene.reported.empty());
}

// A hint: the strong level's move shown as the person's own selection, played only by a tap.
class HintTest : public PersonTest {
 protected:
  // A fixed depth bounds the search that RunAll() runs inside the test. It has to be set before
  // Hint() asks for a move.
  HintTest() { white.levelOptions.strongLimits = SearchLimits{.depth = 5}; }

  // Asks for a hint and runs its search and a second of frames.
  void Hint() {
    white.Hint();
    scene.pool.RunAll();
    scene.RunFor(1.1f);
  }
};

TEST_F(HintTest, ShowsTheStrongMoveAsASelectionWithoutPlayingIt) {
  // White closes a7-d7-g7 with g7: the strong level sees it.
  scene.Play("a7 a4 d7 b4");
  white.RequestMove(scene.board);
  Hint();
  EXPECT_TRUE(scene.reported.empty());
  EXPECT_EQ(white.currState, State::Moving);
  // White placed a7 and d7 from slots 0 and 1, so the hinted coin comes from slot 2. The hint
  // narrows the choice to this one source and one target, where a plain request would offer all
  // seven coins left in the bank.
  EXPECT_EQ(scene.Sources(white), std::vector<Coord>{Coord(7, 2)});
  EXPECT_TRUE(scene.IsSelected(white, Coord(7, 2)));
  EXPECT_EQ(scene.Targets(white), std::vector<Coord>{At("g7")});

  ASSERT_TRUE(scene.Tap(white, At("g7")));
  ASSERT_EQ(scene.reported.size(), 1u);
  EXPECT_EQ(scene.reported[0].first, Move(Coord(7, 2), At("g7")));
}

TEST_F(HintTest, TappingTheHintedSourceGivesEverySourceBack) {
  white.RequestMove(scene.board);
  Hint();
  ASSERT_EQ(scene.Sources(white).size(), 1u);
  // The hinted source counts as selected, so tapping it deselects, and the full list of nine comes
  // back in place of the single hinted one.
  ASSERT_TRUE(scene.Tap(white, scene.Sources(white)[0]));
  EXPECT_EQ(white.currState, State::Selecting);
  EXPECT_EQ(scene.Sources(white).size(), 9u);
}

TEST_F(HintTest, ComesToNothingOnceThePersonHasMovedOrForTheComputer) {
  white.RequestMove(scene.board);
  // The hint's search stays in the pool while the person plays slot 0 to d6.
  white.Hint();
  ASSERT_TRUE(scene.Tap(white, Coord(7, 0)));
  ASSERT_TRUE(scene.Tap(white, At("d6")));
  // Brings the board up to the reported move before the late search runs. The hint then meets a
  // side that is Waiting and must highlight nothing.
  scene.board->DoMove(scene.reported[0].first, false);
  scene.pool.RunAll();
  scene.RunFor(1.1f);
  EXPECT_EQ(white.currState, State::Waiting);
  EXPECT_TRUE(white.ui->highlightElements.empty());

  white.SetAI(true);
  white.Hint();
  // Being empty here also shows that the opponent used for the earlier hint has been let go.
  EXPECT_FALSE(white.hintAi) << "no hint for the computer's side";
}

TEST_F(PersonTest, TheLevelOfTheNextRequestIsTheOneSetLast) {
  // The level reaches the present opponent at once, and ResetAI() must hand the same level to the
  // new one.
  white.SetLevel(Level::strong);
  EXPECT_EQ(white.ai->level, Level::strong);
  white.ResetAI(scene.board);
  EXPECT_EQ(white.ai->level, Level::strong) << "a fresh opponent keeps the side's level";
}

}  // namespace
}  // namespace tessaro

// Whole matches of the board scene file, played headless through taps, buttons and toggles.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "board_match.h"
#include "engine/anim/animator.h"
#include "engine/platform/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "players/nmm_player.h"
#include "presentation/anchor.h"
#include "presentation/coin_home.h"
#include "rules/notation.h"

namespace tessaro {
namespace {

using testing::BoardMatch;

constexpr app::Sides kPersons{false, false};
constexpr app::Sides kComputers{true, true};
// Bounds the passes of the loop in PlayPersonToTheEnd, each at most one tapped move; the
// computer's replies are not counted, and a person's take after a mill is a pass of its own.
constexpr int kMostMoves = 400;

// The moves in the told lines ("12. white d6-d5"), in order.
std::vector<std::string> ToldMoves(const std::vector<std::string>& told) {
  std::vector<std::string> moves;
  for (const std::string& line : told) {
    // Move lines are known by their ". "; "new match" and "undo: white d6" have none and are
    // skipped. In "12. white d6-d5" the last space is at index 9, so the text from index 10,
    // "d6-d5", is kept.
    const std::size_t dot = line.find(". ");
    if (dot != std::string::npos) moves.push_back(line.substr(line.rfind(' ') + 1));
  }
  return moves;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  // The space goes before each word but the first: a7 and a1 give "a7 a1", and an empty list gives
  // an empty text.
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// A person (tapping the first highlighted move) plays white against the computer to the end.
void PlayPersonToTheEnd(BoardMatch& match) {
  app::MatchSession& session = match.session();
  for (int move = 0; move < kMostMoves && !session.Over(); ++move) {
    // The computer may end the match while it is awaited, so either outcome stops the run and the
    // turn is asked again before tapping.
    ASSERT_TRUE(session.RunUntil([&] { return session.PersonToMove() || session.Over(); },
                                 app::kTurnBound));
    if (session.PersonToMove()) match.TapFirstHighlightedMove();
  }
  ASSERT_TRUE(session.Over()) << app::ResultText(match.field(), false);
}

bool Shown(const engine::ObjectRef& display) {
  return display->activeSelf();
}

TEST(BoardMatch, APersonPlaysTheComputerToTheEndAndEveryMoveIsTold) {
  BoardMatch match;
  PlayPersonToTheEnd(match);
  const bool blackWon = match.field().blackWins;
  EXPECT_EQ(Shown(match.game().blackWinsDisplay), blackWon);
  EXPECT_EQ(Shown(match.game().whiteWinsDisplay), !blackWon);
  EXPECT_EQ(Joined(ToldMoves(match.told)), RecordText(match.field()));
}

TEST(BoardMatch, TheComputerPlaysItselfToTheEndTheSameWayEveryTime) {
  BoardMatch first(kComputers);
  EXPECT_EQ(first.Run("run-until-over\nexpect phase gameover\n"), "");
  BoardMatch second(kComputers);
  EXPECT_EQ(second.Run("run-until-over\n"), "");
  EXPECT_EQ(first.told, second.told);
  // Two matches that told nothing would compare equal too; the count shows that moves were played.
  EXPECT_GT(first.field().history.size(), 18u);
}

TEST(BoardMatch, AMillSpinsItsThreeCoinsAndTheSameSideTakes) {
  BoardMatch match(kPersons);
  ASSERT_EQ(match.Run(R"(
    run-until-turn
    tap w0
    tap a7
    run-until-turn
    tap b0
    tap a1
    run-until-turn
    tap w1
    tap d7
    run-until-turn
    tap b1
    tap d1
    run-until-turn
    tap w2
    tap g7
  )"),
            "");
  ASSERT_TRUE(match.session().RunUntil([&] { return match.CoinsMoving() == 0; }, 5.0f));
  for (const char* point : {"a7", "d7", "g7", "a1", "d1"}) {
    // The row digit decides: a7, d7 and g7 close the mill on row 7, while black's a1 and d1 must
    // not spin.
    const bool inMill = point[1] == '7';
    EXPECT_EQ(match.CoinAt(*ParsePoint(point))->ani->GetCurrentStateName() == "Spinning", inMill)
        << point;
  }
  // The spin keeps the window's frames smooth, and once it is over nothing the player watches
  // moves until the next tap.
  engine::Application& application = engine::Application::Shared();
  // The first call drops a request left by earlier frames, so the result speaks for this one
  // frame.
  const auto smoothFrame = [&] {
    application.TakeSmoothFramesRequest();
    match.session().RunFrame();
    return application.TakeSmoothFramesRequest();
  };
  EXPECT_TRUE(smoothFrame());
  ASSERT_TRUE(match.session().RunUntil(
      [&] { return match.CoinAt(*ParsePoint("a7"))->ani->GetCurrentStateName() != "Spinning"; },
      5.0f));
  EXPECT_FALSE(smoothFrame());
  // In the expected board the leading WWW is a7, d7 and g7, and the B in the last place but one is
  // d1; the dot before it is a1, emptied by the take.
  EXPECT_EQ(match.Run(R"(
    run-until-turn
    expect turn white
    expect phase stealing
    tap a1
    tap w0
    run-until-turn
    expect turn black
    expect board WWW...................B.
  )"),
            "");
  // {7, 0} is w0, the slot tapped as the take's target, so white's bank now holds the black coin.
  const Coin* taken = match.CoinAt({7, 0});
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(taken->black);
}

TEST(BoardMatch, UndoAfterTheComputersReplyTakesBackBothMoves) {
  BoardMatch match;
  ASSERT_EQ(match.Run("run-until-turn\ntap w0\ntap d6\nrun-until-turn\n"), "");
  ASSERT_EQ(match.field().history.size(), 2u);
  // Kept before Undo, because the expected undo line needs the reply's text and the computer's
  // choice is not fixed here.
  const std::string reply = ToldMoves(match.told).back();

  ASSERT_EQ(match.session().Press("Undo"), "");
  EXPECT_TRUE(match.field().history.empty());
  EXPECT_EQ(match.CoinsMoving(), 2);
  match.RunUntilPersonToMove();
  EXPECT_FALSE(match.field().blacksTurn);
  // Nine sources mean that the coin back from d6 can be placed again, beside the eight that never
  // left the bank.
  EXPECT_EQ(match.HighlightedCells(*match.game().whitePlayer).size(), 9u);
  ASSERT_TRUE(match.session().RunUntil([&] { return match.CoinsMoving() == 0; }, 5.0f));
  const Anchor* slot = match.game().GetAnchor({7.0f, 0.0f});
  EXPECT_LT(glm::distance(slot->GetCoin()->transform().position(), slot->transform().position()),
            0.02f);
  // The latest move is taken back first, so black's reply comes before white's d6.
  EXPECT_EQ(std::vector<std::string>(match.told.end() - 2, match.told.end()),
            (std::vector<std::string>{"undo: black " + reply, "undo: white d6"}));
}

TEST(BoardMatch, UndoAfterTheGameEndedHidesTheWinnersDisplayAndPlayGoesOn) {
  BoardMatch match;
  PlayPersonToTheEnd(match);
  ASSERT_EQ(match.session().Press("Undo"), "");
  EXPECT_FALSE(Shown(match.game().whiteWinsDisplay));
  EXPECT_FALSE(Shown(match.game().blackWinsDisplay));
  match.RunUntilPersonToMove();
  EXPECT_NE(match.field().currState, MillsState::gameover);
}

TEST(BoardMatch, RestartDuringTheComputersSearchNeverAppliesItsResult) {
  BoardMatch match({true, false});
  app::MatchSession& session = match.session();
  ASSERT_TRUE(session.RunUntil([&] { return match.game().whitePlayer->thinking; }, 10.0f));
  session.Wait(0.5f);  // the search has ended; its answer waits for the thinking time
  ASSERT_EQ(session.Press("Restart"), "");
  match.RunUntilPersonToMove();
  // An answer from the old search would add a line here; only the restart and the new match's
  // first move are expected.
  ASSERT_EQ(match.told.size(), 2u);
  EXPECT_EQ(match.told[0], "new match");
  // Searching from position 0 makes this a prefix test; white's choice of move is left open.
  EXPECT_EQ(match.told[1].rfind("1. white ", 0), 0u) << match.told[1];
  EXPECT_EQ(match.field().history.size(), 1u);
}

TEST(BoardMatch, MovesOutOfTurnOrWhileACoinGlidesAreIgnored) {
  BoardMatch match(kPersons);
  match.RunUntilPersonToMove();
  nmmPlayer& white = *match.game().whitePlayer;
  nmmPlayer& black = *match.game().blackPlayer;
  // Raising moveDone directly passes by the taps and highlights, so the match itself has to refuse
  // a move from the side not on turn.
  black.moveDone.Invoke(Move({8, 0}, {0, 0}), &black);
  EXPECT_TRUE(match.field().history.empty());

  ASSERT_EQ(match.Run("tap w0\ntap d6\n"), "");
  ASSERT_EQ(match.CoinsMoving(), 1);
  black.moveDone.Invoke(Move({8, 0}, {0, 0}), &black);
  white.moveDone.Invoke(Move({7, 1}, {0, 0}), &white);
  match.RunUntilPersonToMove();
  EXPECT_EQ(RecordText(match.field()), "d6");
  EXPECT_TRUE(match.field().blacksTurn);
}

TEST(BoardMatch, SwitchingAThinkingSideToAPersonShowsItsSourcesAtOnce) {
  BoardMatch match;
  ASSERT_EQ(match.Run("run-until-turn\ntap w0\ntap d6\n"), "");
  nmmPlayer& black = *match.game().blackPlayer;
  ASSERT_TRUE(match.session().RunUntil([&] { return black.thinking; }, 5.0f));
  engine::Animator& indicator = *match.game().blackHome->tt->ani;
  EXPECT_FALSE(indicator.GetBool("Hide"));

  ASSERT_EQ(match.session().Toggle("Black", false), "");
  // Black has placed nothing yet, so all nine of its bank coins are sources.
  EXPECT_EQ(match.HighlightedCells(black).size(), 9u);
  EXPECT_TRUE(indicator.GetBool("Hide"));
  EXPECT_TRUE(match.session().PersonToMove());
  match.session().Wait(2.0f);  // the search's answer comes and is dropped
  // Only white's d6 is in the record; a late answer applied for black would make it two.
  EXPECT_EQ(match.field().history.size(), 1u);
  EXPECT_EQ(match.HighlightedCells(black).size(), 9u);
}

TEST(BoardMatch, ControlsWaitForTheMatchAndUndoWaitsForAPerson) {
  BoardMatch match;
  match.session().Wait(0.5f);
  ASSERT_LT(match.CoinsLanded(), 18) << "the coins are still coming";
  // Press returns the reason for a refusal and an empty text on success, so a non-empty text is
  // what is wanted here.
  for (const char* control : {"Undo", "Restart", "View"}) {
    EXPECT_NE(match.session().Press(control), "") << control;
  }
  EXPECT_NE(match.session().Toggle("White", true), "");
  match.RunUntilPersonToMove();
  EXPECT_EQ(match.CoinsLanded(), 18) << "the first request waits for every coin";
  ASSERT_EQ(match.session().Toggle("White", true), "");  // now the computer plays both sides
  // The frame lets the button follow the change of sides before it is pressed.
  match.session().RunFrame();
  EXPECT_EQ(match.session().Press("Undo"), "the button \"Undo\" cannot be used now");
  ASSERT_EQ(match.session().Toggle("Black", false), "");
  match.session().RunFrame();
  EXPECT_TRUE(match.scene().Find("Undo")->GetComponent<engine::Button>()->interactable);
}

TEST(BoardMatch, MenuReturnsToTheMenuScene) {
  BoardMatch match;
  ASSERT_EQ(match.Run("run-until-turn\ntap w0\ntap d6\nrun-until-turn\npress Menu\nwait 0.2\n"),
            "");
  // scene() asks the session anew at each call, so it gives the menu scene once the switch is
  // done.
  EXPECT_EQ(match.scene().name(), "MainMenu");
}

TEST(BoardMatch, ReloadStartsOver) {
  BoardMatch match;
  ASSERT_EQ(match.Run("run-until-turn\ntap w0\ntap d6\nrun-until-turn\npress Reload\nwait 0.2\n"
                      "expect board ........................\nrun-until-turn\nexpect turn white\n"),
            "");
  // The last told line is the reload's own: no move has been made since.
  EXPECT_EQ(match.told.back(), "new match");
}

}  // namespace
}  // namespace tessaro

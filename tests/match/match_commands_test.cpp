/*
 * Tests the commands that interrupt or change a running match: undo, restart, switching a side
 * between person and computer, scene changes, draw rules and hints. A test brings a BoardScene to
 * a position with its helpers or a delivered record, calls the match controller directly, and then
 * compares the rules' history and turn with the coins, highlights and displays. Frames advance and
 * searches run only when the test asks, which lets it look at a match with a coin in mid-glide or
 * a search still unanswered.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

#include "match/game_manager.h"
#include "records.h"
#include "rules/notation.h"
#include "tests/game_support/board_scene.h"

namespace tessaro {
namespace {

using State = GameManager::GameState;
using PlayerState = nmmPlayer::GameState;
using testing::At;
using testing::BoardScene;
using testing::kBlackWins;
using testing::kThirdRepetition;

// Gives a number rather than a yes or no, so that a test can tell two coins gliding together from
// one that is still on its way.
int CoinsMoving(const BoardScene& board) {
  int moving = 0;
  for (const CoinHome* home : {board.whiteHome, board.blackHome}) {
    for (const auto& coin : home->coins) moving += coin->moving ? 1 : 0;
  }
  return moving;
}

TEST(UndoTest, NothingToTakeBackChangesNothing) {
  BoardScene board;
  board.StartMatch();
  board.game->UndoMove();
  EXPECT_EQ(board.game->currState, State::RequestedMove);
  EXPECT_EQ(CoinsMoving(board), 0);
  // Playing by taps shows that the refused undo left white's highlights in place.
  board.PlayPerson(*board.whitePlayer, board.MoveOf("d6"));
  EXPECT_EQ(board.game->millsField->history.size(), 1u);
}

TEST(UndoTest, AgainstTheComputerTakesBackItsReplyAndThePersonsMove) {
  BoardScene board({.whiteIsAI = true});
  board.StartMatch();
  board.LetComputerMove();
  // Slot (8, 0) is the first of black's bank. The coin is remembered here so that the end of the
  // test can check that the same one came back.
  Coin* coin = board.CoinAt(Coord(8, 0));
  board.PlayPerson(*board.blackPlayer, board.MoveOf("d6"));
  board.LetComputerMove();
  // The three moves are the computer's opening, the person's d6 and the computer's reply. Undo
  // removes the last two, which leaves 1 and gives black the turn again.
  ASSERT_EQ(board.game->millsField->history.size(), 3u);
  ASSERT_TRUE(board.game->blacksTurn);

  board.game->UndoMove();
  EXPECT_EQ(board.game->millsField->history.size(), 1u);
  EXPECT_TRUE(board.game->blacksTurn);
  EXPECT_EQ(board.game->currState, State::Moving);
  EXPECT_EQ(CoinsMoving(board), 2) << "both coins glide back at once";
  EXPECT_TRUE(board.blackPlayer->ui->highlightElements.empty());
  // The first coin to land already reopens the turn. The checks after the next wait show that the
  // second landing doesn't disturb the selection.
  ASSERT_TRUE(board.RunUntil([&] { return CoinsMoving(board) < 2; }, 2.0f));
  EXPECT_EQ(board.game->currState, State::RequestedMove);
  EXPECT_EQ(board.blackPlayer->currState, PlayerState::Selecting);
  ASSERT_TRUE(board.RunUntilCoinsRest());
  EXPECT_EQ(board.blackPlayer->currState, PlayerState::Selecting);
  EXPECT_TRUE(board.game->millsField->GetSpot(At("d6"))->IsEmpty());
  EXPECT_EQ(board.CoinAt(Coord(8, 0)), coin);
  // The position is compared as well, because an anchor can still name a coin that lies elsewhere.
  EXPECT_LE(glm::distance(coin->transform().position(),
                          board.game->GetAnchor({8, 0})->transform().position()),
            0.01f);
}

// Every stone on the board has a coin of its colour resting on its point.
void ExpectCoinsOnTheStones(const BoardScene& board) {
  for (Coord point : MillsField::fieldSpots) {
    const Spot& spot = *board.game->millsField->GetSpot(point);
    // Empty points are skipped, since their anchors may still name a coin that has moved on.
    if (spot.IsEmpty()) continue;
    const Coin* coin = board.CoinAt(point);
    ASSERT_NE(coin, nullptr) << PointText(point);
    EXPECT_EQ(coin->black, spot.IsBlack()) << PointText(point);
    EXPECT_LE(glm::distance(coin->transform().position(),
                            board.game->GetAnchor(ToAnchorPoint(point))->transform().position()),
              0.01f)
        << PointText(point);
  }
}

// The sliding game of kBlackWins up to black's slide b6-b4, a mill, and its take of b2.
constexpr const char* kBlacksSlideAndTake =
    "a7 a4 a1 d7 b4 b6 d6 f6 g7 d5 f4 g4 c5 c4 e5 e4 g1 d1 b4-b2 b6-b4 xb2";

// Undo must return to a position where the person begins a turn, however many moves that takes.
// The first record has 21 moves; the take, black's slide and white's slide b4-b2 go, which leaves
// 18. In the second, a1, xa4 and g7 go, so 7 becomes 4. In the third only g7 goes. In the last,
// black has not moved yet, so its one move stays.
TEST(UndoTest, AgainstTheComputerGoesBackToTheStartOfThePersonsLastTurn) {
  const struct {
    const char* what;
    const char* record;
    bool computerBlack;
    std::size_t movesLeft;
  } cases[] = {
      {"the computer's slide and take", kBlacksSlideAndTake, true, 18},
      {"the person's mill and take, then the reply", "a7 a4 d7 b4 g7 xa4 a1", true, 4},
      {"the person about to take", "a7 a4 d7 b4 g7", true, 4},
      {"the computer's winning take", kBlackWins, true, 21},
      {"no turn of the person yet", "d6", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BoardScene board;
    board.StartMatch();
    board.DeliverRecord(c.record);
    const std::size_t played = board.game->millsField->history.size();
    // The computer is switched on only after the record has been delivered, so no search is asked
    // for while it plays. UiAiValueChange switches black, UiAiValueChangeWhite switches white.
    if (c.computerBlack) {
      board.game->UiAiValueChange(true);
    } else {
      board.game->UiAiValueChangeWhite(true);
    }
    nmmPlayer& person = c.computerBlack ? *board.whitePlayer : *board.blackPlayer;
    nmmPlayer& computer = c.computerBlack ? *board.blackPlayer : *board.whitePlayer;

    board.game->UndoMove();
    const MillsField& field = *board.game->millsField;
    EXPECT_EQ(field.history.size(), c.movesLeft);
    EXPECT_EQ(field.blacksTurn, person.black);
    // Stopping between a mill and its take would be the middle of a turn, not its start.
    EXPECT_NE(field.currState, MillsState::stealing);
    ASSERT_TRUE(board.RunUntilCoinsRest());
    EXPECT_EQ(board.game->currState, State::RequestedMove);
    EXPECT_EQ(person.currState, PlayerState::Selecting);
    EXPECT_FALSE(computer.thinking);
    EXPECT_EQ(CoinsMoving(board), 0);
    // Skipped where undo had nothing to take back, as in the last case with 1 move before and
    // after.
    if (c.movesLeft < played) ExpectCoinsOnTheStones(board);
  }
}

TEST(UndoTest, DuringTheGlideOfAMillNeverSpinsIt) {
  BoardScene board;
  board.StartMatch();
  board.DeliverRecord(testing::kBeforeWhitesMill);
  // The move is handed over directly, because Deliver would wait for the coin to land and the mill
  // would have spun before the undo.
  board.game->OnPlayerMove(board.MoveOf("g7"), board.whitePlayer);
  Coin* coin = board.CoinAt(At("g7"));
  board.game->UndoMove();
  // The mill is spun when the coin arrives, so forgetting it here keeps the coin gliding home from
  // setting it off.
  EXPECT_FALSE(board.game->lastMill.has_value());
  ASSERT_TRUE(board.RunUntilCoinsRest());
  for (const Coin* each : {board.CoinAt(At("a7")), board.CoinAt(At("d7")), coin}) {
    EXPECT_FALSE(board.AnimatorOf(each->gameObject()).GetTrigger("Spin"));
  }
  EXPECT_EQ(board.whitePlayer->currState, PlayerState::Selecting);
}

// Covers two separate refusals: first black is the computer and is searching, then both sides are
// computers.
TEST(UndoTest, IsRefusedWhileTheComputerThinksOnItsTurnOrPlaysBothSides) {
  BoardScene board({.blackIsAI = true});
  board.StartMatch();
  board.PlayPerson(*board.whitePlayer, board.MoveOf("d6"));
  ASSERT_TRUE(board.blackPlayer->thinking);
  board.game->UndoMove();
  EXPECT_EQ(board.game->millsField->history.size(), 1u);

  board.LetComputerMove();
  // Sets the field directly rather than using the switch, so white becomes a computer side without
  // being asked for a move.
  board.whitePlayer->isAI = true;
  board.game->UndoMove();
  EXPECT_EQ(board.game->millsField->history.size(), 2u);
}

// The record ends with black's take xf4. Between two persons undo takes back that single move, so
// black is again the side that has to take.
TEST(UndoTest, AfterTheEndHidesTheDisplayAndTheLastMoverMovesAgain) {
  BoardScene board;
  board.StartMatch();
  board.DeliverRecord(kBlackWins);
  ASSERT_TRUE(board.blackWins->activeSelf());

  board.game->UndoMove();
  EXPECT_FALSE(board.blackWins->activeSelf());
  EXPECT_TRUE(board.game->blacksTurn);
  ASSERT_TRUE(board.RunUntilCoinsRest());
  EXPECT_EQ(board.game->currState, State::RequestedMove);
  EXPECT_EQ(board.blackPlayer->currState, PlayerState::Selecting);
  // Leave is set on the bank highlight of the side that is not asked, and cleared for the side to
  // move.
  EXPECT_TRUE(board.AnimatorOf(*board.whiteHome->bankHighlight).GetBool("Leave"));
  EXPECT_FALSE(board.AnimatorOf(*board.blackHome->bankHighlight).GetBool("Leave"));
  // Repeating the take shows that undo restored the rules' state as well as the display: the same
  // move is legal and ends the game again.
  board.Deliver("xf4");
  EXPECT_EQ(board.game->currState, State::GameOver);
  EXPECT_TRUE(board.blackWins->activeSelf());
}

TEST(RestartTest, IsIgnoredBeforeTheFirstMatchAndWhileRestarting) {
  BoardScene board;
  board.Frame();
  board.game->Restart();
  EXPECT_FALSE(board.game->restarting);
  board.StartMatch();
  board.game->Restart();
  // Holding the shared pointer keeps this board alive, so a second board could not get the same
  // address and the comparison below is reliable.
  const std::shared_ptr<MillsField> field = board.game->millsField;
  board.game->Restart();
  EXPECT_EQ(board.game->millsField, field);
}

TEST(RestartTest, DuringTheComputersSearchStartsAFreshMatchAndDropsTheOldAnswer) {
  BoardScene board({.whiteIsAI = true});
  board.StartMatch();
  ASSERT_TRUE(board.whitePlayer->thinking);
  // The pool isn't run during this time, so the search is still unanswered when the restart comes.
  board.RunFor(1.5f);

  int started = 0;
  // Added after the first match has started, so the count covers only the restarted one.
  board.game->onGameStarted.AddListener([&] { ++started; });
  board.game->Restart();
  EXPECT_EQ(board.game->currState, State::WaitForStart);
  EXPECT_FALSE(board.whiteHome->initialized);
  ASSERT_TRUE(board.RunUntil([&] { return board.game->gameRunning; }, 3.0f));
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(board.game->restarting);
  EXPECT_FALSE(board.game->blacksTurn);
  EXPECT_TRUE(board.game->millsField->history.empty());
  // Each white coin must be back on the slot with its own index, not just on some free slot.
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(board.whiteHome->anchors[i]->GetCoin(), board.whiteHome->coins[i].get());
  }

  ASSERT_EQ(board.pool.WaitingCount(), 2u) << "the old search and the new match's";
  board.pool.RunOne();  // the old search answers now
  // Gives the match frames in which it could pick up the stale answer, so the empty history means
  // that it was dropped.
  board.RunFor(2.0f);
  EXPECT_TRUE(board.game->millsField->history.empty()) << "no old answer is applied";
  board.LetComputerMove();
  EXPECT_EQ(board.game->millsField->history.size(), 1u);
}

// The restart comes while black is searching, yet the new match begins with white. If black still
// counted as thinking, switching it to a person would ask it for a move out of turn.
TEST(RestartTest, LeavesNoSideThinkingSoASwitchOnTheOtherSidesTurnAsksNobody) {
  BoardScene board({.blackIsAI = true});
  board.StartMatch();
  board.PlayPerson(*board.whitePlayer, board.MoveOf("d6"));
  ASSERT_TRUE(board.blackPlayer->thinking);
  board.game->Restart();
  ASSERT_TRUE(board.RunUntil([&] { return board.game->gameRunning; }, 3.0f));
  EXPECT_FALSE(board.blackPlayer->thinking);

  board.game->UiAiValueChange(false);
  EXPECT_EQ(board.blackPlayer->currState, PlayerState::Waiting);
  EXPECT_TRUE(board.blackPlayer->ui->highlightElements.empty());
  // Black must still be asked normally once white has moved.
  board.PlayPerson(*board.whitePlayer, board.MoveOf("d6"));
  EXPECT_EQ(board.game->millsField->history.size(), 1u);
  EXPECT_EQ(board.blackPlayer->currState, PlayerState::Selecting);
}

// Each notice is sent again after it has done its work. A repeated bank notice must not start the
// match again, a repeated move must not be recorded twice, and a repeated arrival must not pass
// the turn back to white.
TEST(RestartTest, RepeatedDeliveriesAfterARestartChangeNothing) {
  BoardScene board;
  board.StartMatch();
  board.Deliver("d6");
  board.game->Restart();
  ASSERT_TRUE(board.RunUntil([&] { return board.game->gameRunning; }, 3.0f));

  board.game->HomesInitialized(board.whiteHome);
  EXPECT_EQ(board.game->currState, State::RequestedMove);
  const Move move = board.MoveOf("d6");
  board.game->OnPlayerMove(move, board.whitePlayer);
  // Comes while the coin of the first call is gliding, so the history stays at 1.
  board.game->OnPlayerMove(move, board.whitePlayer);
  EXPECT_EQ(board.game->millsField->history.size(), 1u);
  ASSERT_TRUE(board.RunUntilCoinsRest());
  Coin* coin = board.CoinAt(At("d6"));
  board.game->OnAnimationDone(coin);
  board.game->HomesInitialized(board.blackHome);
  EXPECT_EQ(board.game->currState, State::RequestedMove);
  EXPECT_TRUE(board.game->blacksTurn);
  EXPECT_EQ(board.game->millsField->history.size(), 1u);
}

TEST(RestartTest, AMillOfTheOldBoardIsNeverSpunOnTheNewOne) {
  BoardScene board;
  board.StartMatch();
  board.DeliverRecord(testing::kBeforeWhitesMill);
  // Handed over without waiting, so the coin is in flight and the mill still waits for its spin
  // when the restart comes.
  board.game->OnPlayerMove(board.MoveOf("g7"), board.whitePlayer);
  board.game->Restart();
  EXPECT_FALSE(board.game->lastMill.has_value());
  ASSERT_TRUE(board.RunUntil([&] { return board.game->gameRunning; }, 3.0f));
}

TEST(SideSwitchTest, TogglesSwitchASideBetweenPersonAndComputerDuringItsTurn) {
  BoardScene board;
  board.StartMatch();
  ASSERT_FALSE(board.whitePlayer->ui->highlightElements.empty());
  board.game->UiAiValueChangeWhite(true);
  EXPECT_TRUE(board.whitePlayer->thinking);
  // The old highlights are checked only after a frame has run; the switch back to a person further
  // down shows its new ones at once.
  board.Frame();
  EXPECT_TRUE(board.whitePlayer->ui->highlightElements.empty());
  board.LetComputerMove();
  EXPECT_EQ(board.game->millsField->history.size(), 1u);

  // The pool isn't run here, so black's search is still waiting when the side goes back to a
  // person.
  board.game->UiAiValueChange(true);
  ASSERT_TRUE(board.blackPlayer->thinking);
  board.game->UiAiValueChange(false);
  EXPECT_EQ(board.blackPlayer->currState, PlayerState::Selecting);
  EXPECT_FALSE(board.blackPlayer->ui->highlightElements.empty());
}

// Needs no started match. The calls only leave a scene name as the pending load, and the later
// request replaces the earlier one. Tessaro is the name the runner gives its scene by default.
TEST(SceneChangeTest, ReloadAsksForTheSameSceneAndMenuForTheMainMenu) {
  BoardScene board;
  board.game->ReloadScene();
  EXPECT_EQ(board.scene().pendingLoad(), std::optional<std::string>("Tessaro"));
  board.game->LoadMenu();
  EXPECT_EQ(board.scene().pendingLoad(), std::optional<std::string>("MainMenu"));
}

TEST(GameManagerTest, UndoAfterADrawHidesItsDisplayAndPlayGoesOn) {
  BoardScene board;
  board.game->drawRules = true;
  board.StartMatch();
  board.DeliverRecord(kThirdRepetition);
  ASSERT_EQ(board.game->currState, State::Drawn);
  // Black made the drawing move, so black is the side that selects again.
  board.game->UndoMove();
  EXPECT_FALSE(board.draw->activeSelf());
  ASSERT_TRUE(board.RunUntilCoinsRest());
  EXPECT_EQ(board.game->currState, State::RequestedMove);
  EXPECT_EQ(board.blackPlayer->currState, PlayerState::Selecting);
}

TEST(GameManagerTest, TheDrawRulesSwitchReachesTheMatchAndBothPlayers) {
  BoardScene board;
  board.StartMatch();
  // Switched while the match is running, so the record that follows shows that the rule applies to
  // the current game too.
  board.game->UiDrawRulesChange(true);
  EXPECT_TRUE(board.game->drawRules);
  EXPECT_TRUE(board.whitePlayer->levelOptions.drawRules);
  EXPECT_TRUE(board.blackPlayer->levelOptions.drawRules);
  board.DeliverRecord(kThirdRepetition);
  EXPECT_EQ(board.game->currState, State::Drawn);
}

// A hint goes to the person to move only; while the computer thinks there is none to give.
TEST(GameManagerTest, AHintIsAskedOfThePersonToMove) {
  BoardScene board({.blackIsAI = true});
  board.whitePlayer->levelOptions.strongLimits = SearchLimits{.depth = 2};
  board.StartMatch();
  board.game->ShowHint();
  EXPECT_TRUE(board.whitePlayer->hintAi);
  board.pool.RunAll();
  // The answer is taken up in frames after the search has run, so some scene time has to pass
  // before the player's state is checked.
  board.RunFor(1.1f);
  // This is the player's own state; the match itself has accepted no move, as the empty history
  // shows.
  EXPECT_EQ(board.whitePlayer->currState, PlayerState::Moving);
  EXPECT_TRUE(board.game->millsField->history.empty()) << "a hint plays nothing";

  board.Deliver("d6");
  ASSERT_TRUE(board.game->millsField->blacksTurn);
  board.game->ShowHint();
  EXPECT_FALSE(board.blackPlayer->hintAi);
}

}  // namespace
}  // namespace tessaro

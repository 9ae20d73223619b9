/*
 * Tests the normal course of a match, from waking the scene through the first request, moves,
 * mills and takes to a win or draw. Accepting a move changes the rules' history at once, while
 * spins, win displays and the next request wait for the coin to arrive. Many tests therefore hand
 * moves straight to the match controller and check both before and after the coins come to rest.
 * Apart from the tests of waking and lookup, they need the opening camera animation ended first,
 * which StartMatch does.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/runtime/random.h"
#include "match/game_manager.h"
#include "records.h"
#include "rules/notation.h"
#include "tests/game_support/board_scene.h"

namespace tessaro {
namespace {

using State = GameManager::GameState;
using testing::At;
using testing::BoardScene;
using testing::kBeforeWhitesMill;
using testing::kBlackWins;
using testing::kThirdRepetition;

TEST(GameManagerTest, WakingSeedsTheSharedRandomFromWholeSecondsAndKeepsTheScreenOn) {
  // The screen object is shared by the whole process, so it is reset first; otherwise a value left
  // by an earlier scene could satisfy the check.
  engine::Screen::Shared().sleepTimeout = engine::SleepTimeout::SystemSetting;
  // With a launch seed of 0, an age of 5.75 seconds is cut to 5, the seed of the expected sequence
  // below.
  BoardScene board({.startupSeconds = 5.75});
  engine::Random expected(5);
  // Compares the first value drawn, so nothing may draw from the shared random between its seeding
  // and this line.
  EXPECT_EQ(engine::Random::Shared().Value(), expected.Value());
  EXPECT_EQ(engine::Screen::Shared().sleepTimeout, engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(board.game->moveCam, board.camera);
}

TEST(GameManagerTest, EachLaunchSeedGivesItsOwnRandomSequenceAtTheSameAge) {
  const auto firstDraws = [](std::uint32_t launchSeed) {
    // Each call wakes a new scene, which seeds the shared random again. The age is the same 0.5
    // seconds each time, so only the launch seed can make the sequences differ.
    BoardScene board({.startupSeconds = 0.5, .launchSeed = launchSeed});
    std::vector<float> draws;
    for (int draw = 0; draw < 4; ++draw) draws.push_back(engine::Random::Shared().Value());
    return draws;
  };
  EXPECT_NE(firstDraws(1), firstDraws(0));
  EXPECT_NE(firstDraws(2), firstDraws(1));
  EXPECT_EQ(firstDraws(2), firstDraws(2));
}

TEST(GameManagerTest, ScenesStartFindsAllAnchorsBoardFirstAndHandsTheBoardToBothSides) {
  BoardScene board;
  board.Frame();
  GameManager& game = *board.game;
  // 24 board points and two banks of nine slots give 42. White's slots, with x = 7, therefore
  // begin at index 24 and black's, with x = 8, at 24 + 9 = 33.
  ASSERT_EQ(game.anchors.size(), 42u);
  EXPECT_EQ(game.anchors[0]->coordinates, glm::vec2(0, 0));
  EXPECT_EQ(game.anchors[24]->coordinates, glm::vec2(7, 0));
  EXPECT_EQ(game.anchors[33]->coordinates, glm::vec2(8, 0));
  EXPECT_EQ(board.whitePlayer->millsField, game.millsField);
  EXPECT_EQ(board.blackPlayer->millsField, game.millsField);
  EXPECT_EQ(board.blackPlayer->coinHome, board.blackHome);
  EXPECT_EQ(board.whitePlayer->ui->anchors.size(), 42u);
  EXPECT_TRUE(board.blackHome->black);
  EXPECT_FALSE(board.whiteHome->black);
}

TEST(GameManagerTest, NothingIsAskedOrAcceptedBeforeTheCameraFirstArrives) {
  BoardScene board;
  int started = 0;
  board.game->onGameStarted.AddListener([&] { ++started; });
  ASSERT_TRUE(board.RunUntil([&] { return board.whiteHome->coins.size() == 9; }, 3.0f));
  // All the coins exist by now. The extra second shows that the match is waiting for the camera
  // and not merely for time to pass.
  board.RunFor(1.0f);
  // The move is legal and reported by the right side, so only the missing start can be the reason
  // it is ignored.
  board.game->OnPlayerMove(board.MoveOf("d6"), board.whitePlayer);
  EXPECT_TRUE(board.game->millsField->history.empty());
  EXPECT_EQ(board.whitePlayer->currState, nmmPlayer::GameState::Waiting);
  EXPECT_EQ(board.game->currState, State::WaitForStart);

  board.camera->StartAnimationEnded();
  ASSERT_TRUE(board.RunUntil([&] { return board.game->gameRunning; }, 2.0f));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(board.game->currState, State::RequestedMove);
  EXPECT_EQ(board.whitePlayer->currState, nmmPlayer::GameState::Selecting);
  EXPECT_TRUE(board.whiteHome->bankHighlight->activeSelf());
  EXPECT_FALSE(board.AnimatorOf(*board.whiteHome->bankHighlight).GetBool("Leave"));
  EXPECT_TRUE(board.AnimatorOf(*board.blackHome->bankHighlight).GetBool("Leave"));

  board.camera->MoveToNextTarget();
  // A tour step takes 0.5 seconds by default, so the camera arrives again within this second.
  board.RunFor(1.0f);
  EXPECT_EQ(started, 1) << "later arrivals of the tour are ignored";
}

TEST(GameManagerTest, MovesOutOfTurnOrWhileACoinGlidesAreIgnored) {
  BoardScene board;
  board.StartMatch();
  GameManager& game = *board.game;
  game.OnPlayerMove(board.MoveOf("d6"), board.blackPlayer);
  EXPECT_TRUE(game.millsField->history.empty()) << "white's move, reported by black";

  game.OnPlayerMove(board.MoveOf("d6"), board.whitePlayer);
  EXPECT_EQ(game.currState, State::Moving);
  EXPECT_TRUE(board.AnyCoinMoving());
  // One move comes from each side, so the refusal must rest on the gliding coin and not on whose
  // turn it is.
  game.OnPlayerMove(Move(Coord(7, 1), At("d5")), board.whitePlayer);
  game.OnPlayerMove(Move(Coord(8, 0), At("d5")), board.blackPlayer);
  EXPECT_EQ(game.millsField->history.size(), 1u);

  ASSERT_TRUE(board.RunUntilCoinsRest());
  EXPECT_EQ(game.currState, State::RequestedMove);
  EXPECT_TRUE(game.blacksTurn);
  EXPECT_EQ(board.blackPlayer->currState, nmmPlayer::GameState::Selecting);
}

TEST(GameManagerTest, IllegalMovesAndTheComputersNoMoveAnswerAreNeverApplied) {
  BoardScene board;
  board.StartMatch();
  // The three are the empty move, a move from one bank slot to another, and a move from a board
  // point that holds no coin.
  for (const Move& move : {Move(), Move(Coord(7, 0), Coord(7, 1)), Move(At("d6"), At("d5"))}) {
    board.game->OnPlayerMove(move, board.whitePlayer);
  }
  EXPECT_TRUE(board.game->millsField->history.empty());
  EXPECT_EQ(board.game->currState, State::RequestedMove);
}

TEST(GameManagerTest, PersonsTapsGlideTheCoinAndItsSourceAnchorStillNamesIt) {
  BoardScene board;
  board.StartMatch();
  // Takes the fourth slot rather than the first, to show that the coin the person taps is the one
  // that moves.
  Coin* coin = board.CoinAt(Coord(7, 3));
  board.PlayPerson(*board.whitePlayer, Move(Coord(7, 3), At("d6")));
  EXPECT_EQ(board.CoinAt(At("d6")), coin);
  EXPECT_EQ(board.CoinAt(Coord(7, 3)), coin) << "overwritten only when another coin lands there";
  EXPECT_LE(glm::distance(coin->transform().position(),
                          board.game->GetAnchor({1, 3})->transform().position()),
            0.01f);
}

TEST(GameManagerTest, MillSpinsItsThreeCoinsOnArrivalThenTheSameSideTakes) {
  BoardScene board;
  board.StartMatch();
  board.DeliverRecord(kBeforeWhitesMill);
  board.game->OnPlayerMove(board.MoveOf("g7"), board.whitePlayer);
  ASSERT_TRUE(board.game->lastMill.has_value());
  // The mill is already known at this point, but its coins must not spin before the third one has
  // landed.
  for (const char* point : {"a7", "d7", "g7"}) {
    EXPECT_FALSE(board.AnimatorOf(board.CoinAt(At(point))->gameObject()).GetTrigger("Spin"));
  }
  ASSERT_TRUE(board.RunUntilCoinsRest());
  for (const char* point : {"a7", "d7", "g7"}) {
    EXPECT_TRUE(board.AnimatorOf(board.CoinAt(At(point))->gameObject()).GetTrigger("Spin"))
        << point;
  }
  // A black stone outside the mill, which must stay still.
  EXPECT_FALSE(board.AnimatorOf(board.CoinAt(At("a4"))->gameObject()).GetTrigger("Spin"));
  EXPECT_FALSE(board.game->lastMill.has_value());
  EXPECT_FALSE(board.game->blacksTurn);
  EXPECT_EQ(board.whitePlayer->currState, nmmPlayer::GameState::Selecting);
  // The source points now offered are the opponent's stones, here a4 and b4, because the same side
  // goes on with its take.
  EXPECT_EQ(board.whitePlayer->GetFromSpots().size(), 2u) << "the two black stones to take";
}

TEST(GameManagerTest, TakenCoinFliesToTheTakersBank) {
  BoardScene board;
  board.StartMatch();
  board.DeliverRecord(kBeforeWhitesMill);
  board.Deliver("g7");
  // Fetched before the take, so that the coin found in the bank afterwards can be compared with
  // it.
  Coin* taken = board.CoinAt(At("b4"));
  board.Deliver("xb4");
  // Slot (7, 0) belongs to white's bank. Its anchor names the taken coin once that coin lands
  // there, and the coin keeps its black colour.
  EXPECT_EQ(board.CoinAt(Coord(7, 0)), taken);
  EXPECT_TRUE(taken->black);
}

TEST(GameManagerTest, LastMoveShowsTheWinnersDisplayWhenItsCoinArrivesAndAsksNobody) {
  BoardScene board;
  board.StartMatch();
  // Cuts the record at its last space, which drops the final token, xf4, and leaves black about to
  // make the winning take.
  board.DeliverRecord(
      std::string_view(kBlackWins).substr(0, std::string_view(kBlackWins).rfind(' ')));
  board.game->OnPlayerMove(board.MoveOf("xf4"), board.blackPlayer);
  EXPECT_EQ(board.game->currState, State::GameOver);
  EXPECT_FALSE(board.blackWins->activeSelf()) << "shown when the coin arrives";
  ASSERT_TRUE(board.RunUntilCoinsRest());
  EXPECT_TRUE(board.blackWins->activeSelf());
  EXPECT_FALSE(board.whiteWins->activeSelf());
  EXPECT_EQ(board.game->currState, State::GameOver);
  EXPECT_TRUE(board.AnimatorOf(*board.whiteHome->bankHighlight).GetBool("Leave"))
      << "white, the side to move, was not asked";
}

// The draw rules end a game when the coin of its drawing move has arrived; without them the
// same game goes on.
TEST(GameManagerTest, TheDrawRulesEndAGameWithTheDrawDisplayAndAskNobody) {
  for (bool drawRules : {true, false}) {
    BoardScene board;
    // Set before the match starts, so the players are given the rule along with the board.
    board.game->drawRules = drawRules;
    board.StartMatch();
    board.DeliverRecord(kThirdRepetition);
    EXPECT_EQ(board.draw->activeSelf(), drawRules);
    EXPECT_EQ(board.game->currState, drawRules ? State::Drawn : State::RequestedMove);
    EXPECT_EQ(board.whitePlayer->levelOptions.drawRules, drawRules) << "the players are told";
  }
}

TEST(GameManagerTest, AnchorMatchAllowsOnlyAHundredThousandthOfDistance) {
  BoardScene board;
  board.Frame();
  struct Case {
    float offset;
    bool found;
  };
  for (const Case& c : {Case{0.0f, true}, Case{1e-6f, true}, Case{1e-3f, false}}) {
    // The offset 1e-6 survives the addition: floats near 3 lie about 2.4e-7 apart, so the sum is
    // off by about 9.5e-7, within the limit of 1e-5. The offset 1e-3 is a hundred times the limit.
    const Anchor* anchor = board.game->GetAnchor({3.0f + c.offset, 6.0f});
    EXPECT_EQ(anchor != nullptr, c.found) << "offset " << c.offset;
    if (anchor != nullptr) {
      EXPECT_EQ(anchor->coordinates, glm::vec2(3, 6));
    }
  }
}

TEST(GameManagerTest, ComputerAgainstComputerPlaysThroughTheHandOff) {
  BoardScene board({.whiteIsAI = true, .blackIsAI = true});
  board.StartMatch();
  // Stops at the first move that fails instead of waiting out the time limit for the rest.
  for (int move = 0; move < 6; ++move) ASSERT_NO_FATAL_FAILURE(board.LetComputerMove());
  EXPECT_EQ(board.game->millsField->history.size(), 6u);
  EXPECT_EQ(board.game->currState, State::RequestedMove);
}

TEST(GameManagerTest, ASideLookupThatFindsNoPlayerOrBankStopsBuildsWithChecks) {
#ifndef TESSARO_CHECKS
  GTEST_SKIP() << "this build leaves the checks out";
#endif
  // In this style the child process runs the test binary afresh instead of going on from a fork,
  // which matters when other threads may exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    // A function rather than a pointer to the component, because each case builds its own scene
    // and the component exists only then.
    engine::Component* (*gone)(BoardScene&);
    const char* message;
  };
  const Case cases[] = {
      {[](BoardScene& b) -> engine::Component* { return b.whitePlayer; },
       "GameManager: whitePlayer is unset or destroyed"},
      {[](BoardScene& b) -> engine::Component* { return b.blackHome; },
       "GameManager: blackHome is unset or destroyed"},
  };
  for (const Case& c : cases) {
    BoardScene board;
    board.Frame();
    board.scene().DestroyImmediate(*c.gone(board));
    // The call runs in a child process, so the scene of this process survives it. The message is
    // matched as a pattern against the child's error output.
    EXPECT_DEATH(board.game->RequestMove(), c.message);  // white to move
  }
}

}  // namespace
}  // namespace tessaro

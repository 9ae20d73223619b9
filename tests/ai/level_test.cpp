// The levels: their names, the order a switch cycles through, what each asks of the strong search,
// and the beginner's level against a player of random moves.
#include "ai/level.h"

#include <gtest/gtest.h>

#include <random>

#include "ai/fixed_bits.h"
#include "ai/search_root.h"
#include "engine/runtime/random.h"
#include "rules/mills_field.h"

namespace tessaro {
namespace {

TEST(Level, IsNamedAndCycledInOrder) {
  for (Level level : kLevels) EXPECT_EQ(ParseLevel(LevelName(level)), level);
  EXPECT_EQ(ParseLevel("hard"), std::nullopt);
  EXPECT_EQ(ParseLevel("Strong"), std::nullopt);
  EXPECT_EQ(NextLevel(Level::easy), Level::classic);
  EXPECT_EQ(NextLevel(Level::classic), Level::strong);
  EXPECT_EQ(NextLevel(Level::strong), Level::easy);
}

TEST(Level, TheStrongLevelSearchesWithinItsLimitsAndTheEasyOneTwoTurnsAtMost) {
  LevelOptions options;
  options.drawRules = true;
  FixedBits seeing{{true}};  // every draw 1: no blind spot
  const StrongSettings strong = SettingsFor(Level::strong, options, seeing);
  EXPECT_EQ(strong.limits.budget, std::chrono::milliseconds(1000));
  EXPECT_TRUE(strong.drawRules);
  EXPECT_TRUE(strong.repetitionsDraw);

  const StrongSettings easy = SettingsFor(Level::easy, options, seeing);
  EXPECT_EQ(easy.limits.depth, 2);
  EXPECT_FALSE(easy.overlookMills);
  FixedBits blind{{false}};  // every draw 0: both blind spots
  const StrongSettings blindEasy = SettingsFor(Level::easy, options, blind);
  EXPECT_EQ(blindEasy.limits.depth, 1);
  EXPECT_TRUE(blindEasy.overlookMills);
  EXPECT_FALSE(blindEasy.repetitionsDraw) << "a beginner does not play for a repetition";
}

// A beginner's level still plays: against moves picked at random it wins nearly every game.
TEST(Level, TheEasyLevelBeatsRandomMoves) {
  std::mt19937 random(4);
  engine::Random draws(9);
  int easyWins = 0;
  constexpr int kGames = 10;
  for (int game = 0; game < kGames; ++game) {
    MillsField board;
    const bool easyIsBlack = game % 2 == 1;
    for (int move = 0; move < 300 && board.currState != MillsState::gameover; ++move) {
      Move next;
      if (board.blacksTurn == easyIsBlack) {
        const StrongSettings settings = SettingsFor(Level::easy, {}, draws);
        next = ThinkAtLevel(board, RootOf(board), settings, random()).move;
      } else {
        const std::vector<Move> moves = board.GetAvailableMoves(true);
        next = moves[random() % moves.size()];
      }
      board.DoMove(next, true);
    }
    easyWins += board.currState == MillsState::gameover && board.blackWins == easyIsBlack;
  }
  EXPECT_GE(easyWins, kGames - 1);
}

}  // namespace
}  // namespace tessaro

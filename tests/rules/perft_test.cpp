/*
 * Checks the count of move sequences of a given depth against numbers worked out by hand, and that
 * counting restores the board.
 */
#include "rules/perft.h"

#include <gtest/gtest.h>

#include "rules/mills_field.h"
#include "rules/notation.h"
#include "test_positions.h"

namespace tessaro {
namespace {

TEST(Perft, CountsFromTheStartAndLeavesTheBoardAsItWas) {
  MillsField field;
  EXPECT_EQ(Perft(field, 0), 1u);
  EXPECT_EQ(Perft(field, 1), 24u);
  // 24 points for white, then 23 for black: 24 * 23 = 552.
  EXPECT_EQ(Perft(field, 2), 552u);
  EXPECT_EQ(field.GetLastState(), nullptr);
  EXPECT_EQ(field.GetBankStonesLeft(false), 9);
}

TEST(Perft, ATakeIsAMoveOfItsOwnAndAFinishedGameEndsTheLine) {
  MillsField milled;
  ASSERT_TRUE(ApplyRecord(milled, "a7 b6 d7 d6 a4 b4 g7").ok());
  EXPECT_EQ(Perft(milled, 1), 3u);  // b6, d6 or b4
  // After each take black places on one of the 18 empty points.
  EXPECT_EQ(Perft(milled, 2), 3u * 18u);

  MillsField finished;
  testing::Arrange(finished, "a4 d6 b4 g1", "a7 d7 g7 b6", false, MillsState::moving);
  finished.DoMove(Move(testing::At("g1"), testing::At("g4")), true);
  ASSERT_EQ(finished.currState, MillsState::gameover);
  // Depth 0 counts the position itself, even in a finished game; any deeper line needs a move and
  // finds none.
  EXPECT_EQ(Perft(finished, 0), 1u);
  EXPECT_EQ(Perft(finished, 3), 0u);
}

}  // namespace
}  // namespace tessaro

// The draw rules read from a game's history: a position's third appearance, a count of turns
// without a take, and neither while a take is pending, after the game's end or across a take.
#include "rules/draw_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/mills_field.h"
#include "rules/notation.h"

namespace tessaro {
namespace {

// Eighteen placements without a mill, white to move; white's d6 and black's g4 can step aside and
// back without closing anything.
const char* const kPlaced = "b2 c5 e4 d1 d3 b4 e3 f6 d7 g4 g1 a7 f2 c3 d6 d2 g7 a1";
const char* const kShuffle = " d6-d5 g4-f4 d5-d6 f4-g4";

DrawReason DrawAfter(const std::string& record, const DrawRules& rules) {
  MillsField board;
  const RecordResult result = ApplyRecord(board, record);
  EXPECT_TRUE(result.ok()) << result.error;
  return FindDraw(board, rules);
}

TEST(DrawRules, DrawTheThirdTimeAPositionComesUp) {
  const std::string twice = std::string(kPlaced) + kShuffle;
  EXPECT_EQ(DrawAfter(twice, {}), DrawReason::none);
  EXPECT_EQ(DrawAfter(twice + " d6-d5 g4-f4 d5-d6", {}), DrawReason::none);
  EXPECT_EQ(DrawAfter(twice + kShuffle, {}), DrawReason::repetition);
  EXPECT_EQ(DrawAfter(twice, {.repetitions = 2}), DrawReason::repetition);
}

TEST(DrawRules, DrawAfterTheTurnsWithoutATakeCountedFromTheLastTake) {
  const DrawRules twenty{.repetitions = 100, .turnsWithoutTake = 20};
  EXPECT_EQ(DrawAfter(std::string(kPlaced) + " d6-d5", twenty), DrawReason::none);
  EXPECT_EQ(DrawAfter(std::string(kPlaced) + " d6-d5 g4-f4", twenty),
            DrawReason::turnsWithoutTake);

  // White's g7 closes a7-d7-g7: a take is pending, then the count starts again after it.
  const DrawRules two{.repetitions = 100, .turnsWithoutTake = 2};
  EXPECT_EQ(DrawAfter("a7 b6 d7 f6 g7", two), DrawReason::none);
  EXPECT_EQ(DrawAfter("a7 b6 d7 f6 g7 xb6 d6", two), DrawReason::none);
  EXPECT_EQ(DrawAfter("a7 b6 d7 f6 g7 xb6 d6 d5", two), DrawReason::turnsWithoutTake);
}

TEST(DrawRules, NeverDrawAFinishedGame) {
  std::string finished = "d6 d2 d7 d5 d1 c4 a7 f4 g7 xd5 f2 d5 xf2 f2 b2 e4 a1 f6 xb2 a4 xd2 g4 xd1";
  finished += " d5-c5 c4-b4 a1-d1 e4-e3 c5-d5 xg4 b4-c4 g7-g4 c4-b4 d1-a1 xe3 f2-d2 g4-g7 xf4";
  finished += " f6-b6 g7-g4 d2-g7 a1-d1 b4-a1 a4-b4 a1-g1 a7-a4 g7-a7 d5-c5 g1-a1 d7-g7 a1-g1";
  finished += " c5-c4 xa7";
  EXPECT_EQ(DrawAfter(finished, {.repetitions = 1, .turnsWithoutTake = 0}), DrawReason::none);
}

// Without a history there is nothing to repeat: a copy of a board has no earlier turns.
TEST(DrawRules, ReadOnlyTheBoardsOwnHistory) {
  MillsField played;
  ASSERT_TRUE(ApplyRecord(played, std::string(kPlaced) + kShuffle + kShuffle).ok());
  MillsField copy;
  copy.SetByOtherField(played);
  EXPECT_EQ(FindDraw(played, {}), DrawReason::repetition);
  EXPECT_EQ(FindDraw(copy, {}), DrawReason::none);
}

}  // namespace
}  // namespace tessaro

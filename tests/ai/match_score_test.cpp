// Elo arithmetic on results worked out by hand.
#include "ai/match_score.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(MatchScore, CountsADrawAsHalfAPoint) {
  EXPECT_DOUBLE_EQ((MatchScore{3, 2, 5}).Points(), 0.4);
  EXPECT_DOUBLE_EQ((MatchScore{}).Points(), 0.5);
}

TEST(MatchScore, GivesTheEloDifferenceAndItsMargin) {
  struct Case {
    MatchScore score;
    double difference;
    double margin;
  };
  // 75%: -400 log10(1/3) = 190.85. 30 wins and 20 losses: p = 0.6 with a spread of 0.24 over 50
  // games, so p ranges over 0.6 +- 0.1358, the Elo from -24.9 to 177.9. Draws narrow the interval.
  const Case cases[] = {
      {{75, 0, 25}, 190.85, 81.15},
      {{50, 0, 50}, 0.0, 68.99},
      {{30, 0, 20}, 70.44, 101.42},
      {{10, 80, 10}, 0.0, 30.53},
      {{0, 40, 0}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const EloEstimate elo = EstimateElo(c.score);
    ASSERT_TRUE(elo.difference && elo.margin) << c.score.wins << "-" << c.score.draws;
    EXPECT_NEAR(*elo.difference, c.difference, 0.01);
    EXPECT_NEAR(*elo.margin, c.margin, 0.01);
  }
}

TEST(MatchScore, LeavesUnboundedFiguresOut) {
  const EloEstimate allWon = EstimateElo({20, 0, 0});
  EXPECT_FALSE(allWon.difference);
  EXPECT_FALSE(allWon.margin);
  // 19 of 20: p = 0.95, and the interval reaches past every point.
  const EloEstimate nearly = EstimateElo({19, 0, 1});
  EXPECT_NEAR(*nearly.difference, 511.5, 0.1);
  EXPECT_FALSE(nearly.margin);
}

}  // namespace
}  // namespace tessaro

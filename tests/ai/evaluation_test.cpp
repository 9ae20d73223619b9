#include "ai/evaluation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/log_recorder.h"
#include "positions.h"

namespace tessaro {
namespace {

using testing::Build;
using testing::Position;

struct EvaluationCase {
  const char* name;
  Position position;
  int expected;  // for the side to move
};

const EvaluationCase kCases[] = {
    // 7 stones (3 in one mill) and 4 slides against 6 stones in no mill: 4 + 35 - 30 + 6 - 0.
    {"moving", {.white = "a7 d7 g7 e3 d2 a1 c3", .black = "a4 d6 g4 b2 d3 f2"}, 15},
    // The only white stone is blocked: the placements on free points do not count as mobility.
    {"placing, own stones blocked",
     {.white = "a7",
      .black = "d7 a4",
      .currState = MillsState::placing,
      .whiteToPlace = 8,
      .blackToPlace = 7},
     -5},
    // White has just closed a mill; its three slides do not count while the take is pending.
    {"stealing",
     {.white = "a7 d7 g7",
      .black = "b6 f6",
      .currState = MillsState::stealing,
      .whiteToPlace = 6,
      .blackToPlace = 7},
     11},
    // Jumping: no mobility either. 15 - 20 + 6 - 0.
    {"jumping", {.white = "a7 d7 g7", .black = "b6 f6 b4 f4", .currState = MillsState::jumping}, 1},
    // A finished game: the winner is to move and scores 10000 whatever the material.
    {"gameover",
     {.white = "a7 d7 g7 b6 d6 f6",
      .black = "a1 d1",
      .blacksTurn = false,
      .currState = MillsState::gameover},
     10000},
};

TEST(Evaluate, ScoresTheSideToMove) {
  engine::Log log("test", false);
  engine::LogRecorder recorder(log);
  for (const EvaluationCase& c : kCases) {
    auto board = Build(c.position);
    EXPECT_EQ(Evaluate(*board, board->blacksTurn, Weights{}, log), c.expected) << c.name;
  }
  EXPECT_TRUE(recorder.Lines().empty());
}

TEST(Evaluate, ScoresTheLoserOfAFinishedGameMinus10000AndSaysItWasNotToMove) {
  engine::Log log("test", false);
  engine::LogRecorder recorder(log);
  auto board =
      Build({.white = "a7 d7 g7", .black = "a1 d1 g1 b6 d6 f6", .currState = MillsState::gameover});
  EXPECT_EQ(Evaluate(*board, true, Weights{}, log), -10000);
  EXPECT_EQ(recorder.Lines(),
            std::vector<std::string>{"Player not equal in evaluate. Gameover=True"});
}

TEST(Evaluate, ScoresTheSideNotToMoveWithoutItsOwnMobilityAndSaysSo) {
  engine::Log log("test", false);
  engine::LogRecorder recorder(log);
  // The moving case seen from black: white's 4 slides still count, for black. 4 + 30 - 35 - 6.
  auto board = Build(kCases[0].position);
  EXPECT_EQ(Evaluate(*board, true, Weights{}, log), -7);
  EXPECT_EQ(recorder.Lines(),
            std::vector<std::string>{"Player not equal in evaluate. Gameover=False"});
}

TEST(Evaluate, TruncatesEachWeightedTermOnItsOwn) {
  engine::Log log("test", false);
  auto board = Build(kCases[0].position);
  // trunc(0.6 * 4) + trunc(2.5 * 7) - trunc(2.5 * 6) + trunc(0.9 * 3) = 2 + 17 - 15 + 2.
  const Weights weights{
      .leftStoneWeight = 2.5f, .possibleMovesWeight = 0.6f, .numberOfMillsWeight = 0.9f};
  EXPECT_EQ(Evaluate(*board, false, weights, log), 6);
}

}  // namespace
}  // namespace tessaro

// What the status line and the move list say of a board.
#include "match/status_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/notation.h"

namespace tessaro {
namespace {

// A game easy played against itself: white takes black down to three coins, black jumps, and
// white's last take leaves black with two.
constexpr const char* kToTwoCoins =
    "d1 b6 e4 e3 f4 g4 c4 f2 d2 d3 c3 g7 c5 xg4 b2 g1 b4 xd2 a1 xg7 d2 xe4 a1-a4 e3-e4 a4-a1 xe4 "
    "b6-d6 f4-g4 d6-b6 xg4 g1-g4 b4-a4 g4-g1 xb6 d3-e3 c4-b4 f2-f4 b4-c4 xf4 a4-b4 c3-d3 b4-b6 "
    "d3-c3 xb2 e3-e5 g1-g4 d2-e3 g4-g1 xe3";
// Black's coins close in white's, which has no slide left.
constexpr const char* kWhiteBlocked =
    "d5 d7 e5 f4 c5 xf4 f4 d3 a1 f2 c3 b2 d6 e3 b4 b6 d2 e4 xd7 c4";

// Returns the first tokens of a record, or all of it when the count is larger. A take counts as a
// token of its own: 13 tokens of kToTwoCoins end with c5, just before xg4.
std::string Prefix(const std::string& record, int tokens) {
  std::string prefix;
  for (const std::string& token : SplitRecord(record)) {
    // Compared before it is lowered, so a count of 0 gives an empty prefix.
    if (tokens-- == 0) break;
    prefix += token + " ";
  }
  return prefix;
}

struct StatusCase {
  std::string record;
  bool computerToMove;
  DrawReason draw;
  std::string text;
};

TEST(StatusText, SaysWhoIsToDoWhatAndHowTheGameEnded) {
  // After 13 tokens white holds c3, c4 and c5 and owes a take; after 44 black has just lost b2 and
  // may jump. The two draw rows use a board with only two coins, so their text comes from the draw
  // argument alone. A draw or a finished game also wins over computerToMove, which is true in two
  // of those rows.
  const std::vector<StatusCase> cases = {
      {"", false, DrawReason::none, "White: place a coin"},
      {"d1", false, DrawReason::none, "Black: place a coin"},
      {"d1", true, DrawReason::none, "Black is thinking\u2026"},
      {Prefix(kToTwoCoins, 13), false, DrawReason::none, "White: take a black coin"},
      {Prefix(kToTwoCoins, 13), true, DrawReason::none, "White is thinking\u2026"},
      {Prefix(kToTwoCoins, 40), false, DrawReason::none, "White: move a coin"},
      {Prefix(kToTwoCoins, 44), false, DrawReason::none, "Black: jump with a coin"},
      {kToTwoCoins, true, DrawReason::none, "White wins: black has fewer than three coins"},
      {kWhiteBlocked, false, DrawReason::none, "Black wins: white has no move left"},
      {"d1 d2", false, DrawReason::repetition, "Draw: threefold repetition"},
      {"d1 d2", true, DrawReason::turnsWithoutTake, "Draw: 50 moves without a take"},
  };
  for (const StatusCase& c : cases) {
    MillsField board;
    ASSERT_TRUE(ApplyRecord(board, c.record).ok()) << c.record;
    EXPECT_EQ(StatusText(board, c.computerToMove, c.draw), c.text) << c.record;
  }
}

TEST(MoveListLines, NumbersTheTurnsAndKeepsEachTakeWithItsMove) {
  MillsField board;
  EXPECT_TRUE(MoveListLines(board).empty());
  // Fifteen tokens hold one take, xg4, which shares the line of c5, so 14 lines remain. The
  // numbers count single turns of either side: 13 is White's and 14 Black's.
  ASSERT_TRUE(ApplyRecord(board, Prefix(kToTwoCoins, 15)).ok());
  const std::vector<std::string> lines = MoveListLines(board);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "1. White d1");
  EXPECT_EQ(lines[1], "2. Black b6");
  EXPECT_EQ(lines[12], "13. White c5 xg4");
  EXPECT_EQ(lines[13], "14. Black b2");
}

}  // namespace
}  // namespace tessaro

/*
 * Compares the printed board with expected text: once in full for a game in progress, and twice
 * only for the closing lines that name a winner and the reason. Positions come from replayed move
 * records or are arranged directly.
 */
#include "rules/board_text.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/mills_field.h"
#include "rules/notation.h"
#include "test_positions.h"

namespace tessaro {
namespace {

TEST(BoardText, DrawsTheLinesStonesBanksAndTurn) {
  MillsField played;
  // White places a7, c3 and g1, black d6 and d5. Banks empty from the left, hence three dots for
  // white and two for black.
  ASSERT_TRUE(ApplyRecord(played, "a7 d6 c3 d5 g1").ok());
  EXPECT_EQ(BoardText(played),
            "7 W-----------.-----------.\n"
            "  |           |           |\n"
            "6 |   .-------B-------.   |\n"
            "  |   |       |       |   |\n"
            "5 |   |   .---B---.   |   |\n"
            "  |   |   |       |   |   |\n"
            "4 .---.---.       .---.---.\n"
            "  |   |   |       |   |   |\n"
            "3 |   |   W---.---.   |   |\n"
            "  |   |       |       |   |\n"
            "2 |   .-------.-------.   |\n"
            "  |           |           |\n"
            "1 .-----------.-----------W\n"
            "  a   b   c   d   e   f   g\n"
            "\n"
            "white bank ...WWWWWW\n"
            "black bank ..BBBBBBB\n"
            "black to move, placing\n");
}

TEST(BoardText, NamesTheWinnerAndWhy) {
  MillsField blocked;
  ASSERT_TRUE(
      ApplyRecord(blocked, "d5 d7 e5 f4 c5 xf4 f4 d3 a1 f2 c3 b2 d6 e3 b4 b6 d2 e4 xd7 c4").ok());
  const std::string text = BoardText(blocked);
  // Cuts off the drawing and keeps the text from the bank lines on. The two B in white's bank are
  // the stones taken by xf4 and xd7.
  EXPECT_EQ(text.substr(text.rfind("white bank")),
            "white bank BB.......\nblack bank .........\nblack has won: white cannot move\n");

  MillsField outOfStones;
  // Sets up a finished position without playing it, so the reason must come from black's two
  // remaining stones.
  testing::Arrange(outOfStones, "a7 d7 g7", "b6 d6", false, MillsState::gameover);
  EXPECT_NE(BoardText(outOfStones).find("white has won: black has fewer than three stones\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tessaro

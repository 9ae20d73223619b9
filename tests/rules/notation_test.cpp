/*
 * Covers the text form of the game, from single points up to whole records. A record is split at
 * white space, each token is matched against the moves legal in the current position, and a match
 * is played on the live board before the next token is read. The first token that fails ends the
 * run with an error giving its number, and the moves before it stay played. Tests with fixed
 * records check exact results and messages, and a randomised one checks the rules that hold for
 * any input.
 */
#include "rules/notation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rules/mills_field.h"
#include "test_positions.h"

namespace tessaro {
namespace {

TEST(Notation, PointsAreFileAndRank) {
  EXPECT_EQ(PointText({0, 0}), "a7");
  EXPECT_EQ(PointText({6, 6}), "g1");
  // A coordinate holds row, then column: column 3 is file d, and row 1 counts down from rank 7 to
  // rank 6. Coordinates in the bank rows or off the grid fall back to a plain number pair.
  EXPECT_EQ(PointText({1, 3}), "d6");
  EXPECT_EQ(PointText({3, 0}), "a4");
  EXPECT_EQ(PointText({7, 2}), "(7, 2)");
  EXPECT_EQ(PointText({-1, -1}), "(-1, -1)");
  for (Coord point : MillsField::fieldSpots) {
    EXPECT_EQ(ParsePoint(PointText(point)), point) << PointText(point);
  }
}

TEST(Notation, OnlyTheTwentyFourPointsParse) {
  // d4, b7 and a6 lie within the seven by seven grid but are not points of the board. The backtick
  // is the character just before a, which tests the lower edge of the file range, and the padded
  // strings show that the whole text has to match.
  for (const char* text :
       {"d4", "b7", "a6", "h1", "a0", "a8", "A7", "`7", "", "a", "a77", " a7", "a7 ", "7a"}) {
    EXPECT_FALSE(ParsePoint(text).has_value()) << '"' << text << '"';
  }
}

TEST(Notation, MovesAreWrittenByKind) {
  // The bank rows decide the kind: a source in row 7 or 8 is a placement, a target there is a
  // take, and two board points are joined by a hyphen. The slot number is dropped from the text.
  EXPECT_EQ(MoveText(Move({7, 4}, {1, 3})), "d6");
  EXPECT_EQ(MoveText(Move({8, 0}, {6, 6})), "g1");
  EXPECT_EQ(MoveText(Move({2, 3}, {7, 1})), "xd5");
  EXPECT_EQ(MoveText(Move({1, 3}, {2, 3})), "d6-d5");
  EXPECT_EQ(MoveText(Move({0, 0}, {6, 6})), "a7-g1");
}

TEST(Notation, RecordsSplitAtAnyWhiteSpace) {
  EXPECT_EQ(SplitRecord(" d6\td5\n\nxd5\r\n d6-d5\v\f"),
            (std::vector<std::string>{"d6", "d5", "xd5", "d6-d5"}));
  EXPECT_TRUE(SplitRecord(" \n\t").empty());
}

TEST(Notation, ARecordPlaysFromTheLowestSlotsThroughTheLiveEvents) {
  MillsField field;
  int moveEvents = 0, millEvents = 0;
  field.onMoveDone.AddListener([&](const Move&) { ++moveEvents; });
  field.onNewMill.AddListener([&](const ClosedMill&) { ++millEvents; });
  // White's g7 closes the top row, so xb6 is white's second move in a row and puts the stone into
  // slot {7, 0}. Black then places f6 from its third slot and white a4 from its fourth. The take
  // counts as a move, hence eight move events but one mill.
  const RecordResult result = ApplyRecord(field, "a7 b6 d7 d6 g7 xb6 f6 a4");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.applied, 8);
  EXPECT_EQ(moveEvents, 8);
  EXPECT_EQ(millEvents, 1);
  EXPECT_EQ(field.GetSpot({7, 0})->state, SpotStates::black);  // the taken stone
  EXPECT_EQ(field.GetSpot({7, 3})->state, SpotStates::empty);  // white's fourth stone
  EXPECT_EQ(field.GetSpot({7, 4})->state, SpotStates::white);
  EXPECT_EQ(field.GetSpot({8, 3})->state, SpotStates::black);
  EXPECT_TRUE(field.GetSpot({1, 5})->IsColor(true));  // f6
}

struct BadRecord {
  std::string record;
  std::string error;
};

void PrintTo(const BadRecord& c, std::ostream* os) {
  *os << '"' << c.record << '"';
}

class BadRecordTest : public ::testing::TestWithParam<BadRecord> {};

TEST_P(BadRecordTest, NamesTheFirstBadTokenAndStopsThere) {
  MillsField field;
  const RecordResult result = ApplyRecord(field, GetParam().record);
  EXPECT_EQ(result.error, GetParam().error);
  // One history entry per applied token shows that the failing token left nothing on the board.
  EXPECT_EQ(field.history.size(), static_cast<std::size_t>(result.applied));
}

// Ending shared by the errors for tokens that cannot be read at all. Readable tokens that do not
// fit the position get the side to move and the phase instead.
const std::string kNotAMove =
    ": not a move (write a placement as d6, a slide as d6-d5, a take as xd5)";

// The last placement leaves white without a move: black wins.
constexpr const char* kShortGame = "d5 d7 e5 f4 c5 xf4 f4 d3 a1 f2 c3 b2 d6 e3 b4 b6 d2 e4 xd7 c4";

// Control characters, quotes and backslashes are escaped so that the message stays on one readable
// line, and a token of 50 characters is cut to 40 plus dots. The short game has 20 tokens, which
// makes the added d1 move 21.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecordTest,
    ::testing::Values(
        BadRecord{"d6 d6", "move 2 \"d6\": not legal here (black to move, placing)"},
        BadRecord{"d6 d5 d6-d7", "move 3 \"d6-d7\": not legal here (white to move, placing)"},
        BadRecord{"d6 xd6", "move 2 \"xd6\": not legal here (black to move, placing)"},
        BadRecord{"a7 b6 d7 d6 g7 b4", "move 6 \"b4\": not legal here (white to move, stealing)"},
        BadRecord{"a7 b6 d7 d6 g7 xa7", "move 6 \"xa7\": not legal here (white to move, stealing)"},
        BadRecord{"d6 d4", "move 2 \"d4\"" + kNotAMove},
        BadRecord{"D6", "move 1 \"D6\"" + kNotAMove},
        BadRecord{"d6-", "move 1 \"d6-\"" + kNotAMove}, BadRecord{"x", "move 1 \"x\"" + kNotAMove},
        BadRecord{"a7 \x1b[2J\"\\", "move 2 \"\\x1b[2J\\\"\\\\\"" + kNotAMove},
        BadRecord{"d6 " + std::string(50, 'a'),
                  "move 2 \"" + std::string(40, 'a') + "...\"" + kNotAMove},
        BadRecord{std::string(kShortGame) + " d1",
                  "move 21 \"d1\": the game is over (black has won)"}));

TEST(Notation, TokensMatchOnlyTheirOwnKindOfMove) {
  MillsField field;
  testing::Arrange(field, "d6 a7 d7", "g1 d1 a1", false, MillsState::moving);
  EXPECT_EQ(MatchToken(field, "d6-d5").move, Move(testing::At("d6"), testing::At("d5")));
  // In turn: a take outside the taking phase, a placement after placing has ended, a slide onto an
  // occupied point, a move of the opponent's stone, and a move that goes nowhere.
  for (const char* token : {"xd6", "d5", "d6-g1", "g1-g4", "d6-d6"}) {
    const TokenMatch match = MatchToken(field, token);
    EXPECT_FALSE(match.move.has_value()) << token;
    EXPECT_EQ(match.problem, "not legal here (white to move, moving)") << token;
  }
  // Only the phase changes, yet d6-g4 becomes legal, while d6-g1 stays refused because black
  // stands on g1.
  field.currState = MillsState::jumping;
  EXPECT_EQ(MatchToken(field, "d6-g4").move, Move(testing::At("d6"), testing::At("g4")));
  EXPECT_FALSE(MatchToken(field, "d6-g1").move.has_value());
}

TEST(Notation, AFinishedGameAcceptsNoFurtherToken) {
  MillsField field;
  ASSERT_TRUE(ApplyRecord(field, kShortGame).ok());
  EXPECT_EQ(field.currState, MillsState::gameover);
  EXPECT_TRUE(field.blackWins);
  // The generator goes on offering takes after the end of a game, so the refusal has to come from
  // the phase and not from an empty move list.
  const TokenMatch match = MatchToken(field, "xd5");
  EXPECT_FALSE(match.move.has_value());
  EXPECT_EQ(match.problem, "the game is over (black has won)");
}

// Random bytes, and random strings of the notation's own characters, never upset the parser:
// each record is either played to its end or stopped with one line naming a token.
TEST(Notation, ArbitraryInputIsPlayedOrRejectedOnOneLine) {
  // The fixed seed makes every run play the same inputs, so a failure can be repeated.
  std::mt19937 random(7);
  const std::string alphabet = "abcdefgx1234567- \n\t";
  for (int round = 0; round < 20000; ++round) {
    // Lengths run from 0 to 63. An empty input has no tokens and counts as played to its end.
    std::string input(random() % 64, '\0');
    const bool bytes = round % 2 == 0;
    for (char& c : input) {
      c = bytes ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    }
    MillsField field;
    const RecordResult result = ApplyRecord(field, input);
    const std::size_t tokens = SplitRecord(input).size();
    if (result.ok()) {
      EXPECT_EQ(static_cast<std::size_t>(result.applied), tokens);
    } else {
      EXPECT_LT(static_cast<std::size_t>(result.applied), tokens);
      EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
      // Searching backwards from position 0 can match only at the start, so this checks the
      // prefix. With three tokens applied the message has to begin with move 4.
      EXPECT_EQ(result.error.rfind("move " + std::to_string(result.applied + 1) + " \"", 0), 0u)
          << result.error;
      for (unsigned char c : result.error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << result.error;
    }
    EXPECT_EQ(field.history.size(), static_cast<std::size_t>(result.applied));
  }
}

}  // namespace
}  // namespace tessaro

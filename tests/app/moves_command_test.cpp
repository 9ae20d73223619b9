/*
 * Each test runs the built program through the shell with a game record, a list of turns in text
 * form, and compares the exit status, standard output and standard error with fixed text. The
 * record "d5 d7 e5 f4 c5" recurs because it stops halfway through a turn: white has closed
 * c5-d5-e5 and still has to take a stone. Refused input goes through one table of cases, and the
 * move counts, the help and the sample game are checked the same way.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "run_tessaro.h"

namespace tessaro {
namespace {

using testing::RunTessaro;

// Overlapping matches count too, because the search resumes one character after the last match:
// "aa" occurs twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The length is compared first, since the unsigned subtraction would wrap around for a text
// shorter than its ending.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(MovesCommand, JsonOfTheStartPosition) {
  const testing::RunResult run = RunTessaro("moves --json");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // rfind with position 0 can match only at the very start, so a result of 0 means "starts with"
  // and a mismatch gives npos.
  EXPECT_EQ(run.out.rfind("{\"turn\":\"white\",\"phase\":\"placing\",\"blackWins\":false,"
                          "\"whiteJumping\":false,\"blackJumping\":false,"
                          "\"board\":\"........................\",\"white_bank\":\"WWWWWWWWW\","
                          "\"black_bank\":\"BBBBBBBBB\",\"moves\":[{\"from\":[7,0],\"to\":[0,0],"
                          "\"text\":\"a7\"},{\"from\":[7,0],\"to\":[0,3],\"text\":\"d7\"},",
                          0),
            0u)
      << run.out;
  // One move for each of the 24 empty points: the nine equal stones in the bank are not listed
  // separately.
  EXPECT_EQ(Count(run.out, "\"from\""), 24u);
  EXPECT_TRUE(EndsWith(run.out, "{\"from\":[7,0],\"to\":[6,6],\"text\":\"g1\"}]}\n")) << run.out;
}

// A closed mill keeps the turn with white. For a take, "from" is the cell of the stone taken, row
// 0 and column 3 for d7, and "to" is a place in the bank.
TEST(MovesCommand, JsonWhileTaking) {
  const testing::RunResult run = RunTessaro("moves --json d5 d7 e5 f4 c5");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "{\"turn\":\"white\",\"phase\":\"stealing\",\"blackWins\":false,"
            "\"whiteJumping\":false,\"blackJumping\":false,"
            "\"board\":\".B....WWW....B..........\",\"white_bank\":\"...WWWWWW\","
            "\"black_bank\":\"..BBBBBBB\",\"moves\":["
            "{\"from\":[0,3],\"to\":[7,0],\"text\":\"xd7\"},"
            "{\"from\":[3,5],\"to\":[7,0],\"text\":\"xf4\"}]}\n");
}

TEST(MovesCommand, FullListOffersEverySlot) {
  const testing::RunResult json = RunTessaro("moves --full --json d6");
  // Black still has nine stones in the bank and d6 leaves 23 empty points, so the full list has 9
  // x 23 = 207 entries.
  EXPECT_EQ(Count(json.out, "\"from\""), 9u * 23u);
  // The text "moves":[ is nine characters long and the opening brace is one more, so an offset of
  // 10 means this is the first entry. Were both texts absent the two sides would differ, so the
  // check cannot pass by accident.
  EXPECT_EQ(json.out.find("\"from\":[8,0],\"to\":[0,0],\"text\":\"a7\"}"),
            json.out.find("\"moves\":[") + 10);
  EXPECT_NE(json.out.find("{\"from\":[8,1],\"to\":[0,0]"), std::string::npos);

  // Two stones can be taken and white's three placements have emptied slots 0 to 2, which gives 2
  // x 3 = 6 takes.
  const testing::RunResult text = RunTessaro("moves --full d5 d7 e5 f4 c5");
  EXPECT_NE(text.out.find("6 legal moves (bank slot after ':'):\nxd7:0 xd7:1 xd7:2 xf4:0 xf4:1 "
                          "xf4:2\n"),
            std::string::npos)
      << text.out;
}

TEST(MovesCommand, TextShowsBoardBanksTurnAndMoves) {
  const testing::RunResult run = RunTessaro("moves d5 d7 e5 f4 c5");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("7 .-----------B-----------.\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("5 |   |   W---W---W   |   |\n"), std::string::npos);
  EXPECT_NE(run.out.find("white bank ...WWWWWW\nblack bank ..BBBBBBB\nwhite to move, stealing\n"
                         "\n2 legal moves:\nxd7 xf4\n"),
            std::string::npos)
      << run.out;
}

// The turn still reads black because c4, black's ninth placement, ended the game: white has placed
// all nine stones and none can move. A finished game is a valid record, hence status 0.
TEST(MovesCommand, AfterTheEndNoMoveIsLegal) {
  const std::string record = "d5 d7 e5 f4 c5 xf4 f4 d3 a1 f2 c3 b2 d6 e3 b4 b6 d2 e4 xd7 c4";
  const testing::RunResult json = RunTessaro("moves --json " + record);
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out.rfind("{\"turn\":\"black\",\"phase\":\"gameover\",\"blackWins\":true,", 0), 0u)
      << json.out;
  EXPECT_TRUE(EndsWith(json.out, ",\"moves\":[]}\n")) << json.out;
  // Both forms of the list must end in the same words, without a heading for zero moves.
  for (const char* full : {"", "--full "}) {
    const testing::RunResult text = RunTessaro(std::string("moves ") + full + record);
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(EndsWith(text.out,
                         "\nblack has won: white cannot move\n\nno legal moves: the game "
                         "is over\n"))
        << text.out;
  }
}

TEST(MovesCommand, RecordsComeFromArgumentsFilesOrStandardInput) {
  const std::string expected = RunTessaro("moves --json d6 d5 b6").out;
  // Makes sure the reference is a real position after three turns. Without this, runs that all
  // failed with empty output would compare equal.
  ASSERT_NE(expected.find("\"turn\":\"black\""), std::string::npos);
  // The quotes make one argument of two moves with two spaces between them, so arguments are split
  // at white space as well.
  EXPECT_EQ(RunTessaro("moves --json 'd6  d5' b6").out, expected);
  EXPECT_EQ(RunTessaro("moves --json --file -", "d6\nd5\t b6\n").out, expected);
  EXPECT_EQ(RunTessaro("moves --json -", "d6 d5 b6").out, expected);
  const std::string path = ::testing::TempDir() + "moves_command_record.txt";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the program reads it.
  std::ofstream(path) << "d6 d5\nb6\n";
  EXPECT_EQ(RunTessaro("moves --json --file " + path).out, expected);
}

// A command line and how its refusal begins. An `error` that ends in a newline fixes the whole
// line; the others leave the rest of the wording open.
struct BadInput {
  const char* arguments;
  const char* error;  // the start of the one line on stderr
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its command line
// instead of by the raw bytes of the struct.
void PrintTo(const BadInput& c, std::ostream* os) {
  *os << c.arguments;
}

class MovesBadInputTest : public ::testing::TestWithParam<BadInput> {};

// Standard output must stay empty even where the first moves of the record were legal, so a script
// never receives half an answer.
TEST_P(MovesBadInputTest, OneLineOnStderrAndStatusTwo) {
  const testing::RunResult run = RunTessaro(GetParam().arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind(GetParam().error, 0), 0u) << run.err;
  EXPECT_EQ(Count(run.err, "\n"), 1u) << run.err;
}

// Moves are numbered from 1, so a turn after the 20 of the finished game is move 21. The printf
// calls let the shell put real newlines and escape bytes into arguments, which the error must show
// as \x0a and \x1b to remain one line.
INSTANTIATE_TEST_SUITE_P(
    Errors, MovesBadInputTest,
    ::testing::Values(
        BadInput{"moves d6 d6", "error: move 2 \"d6\": not legal here (black to move, placing)\n"},
        BadInput{"moves --json d6 d4", "error: move 2 \"d4\": not a move"},
        BadInput{"moves d5 d7 e5 f4 c5 xf4 f4 d3 a1 f2 c3 b2 d6 e3 b4 b6 d2 e4 xd7 c4 xd5",
                 "error: move 21 \"xd5\": the game is over (black has won)\n"},
        BadInput{"moves --file /nonexistent/record", "error: cannot read record file"},
        BadInput{"moves --file /", "error: cannot read record file \"/\": Is a directory\n"},
        BadInput{"moves --file \"$(printf '/nonexistent/a\\nb\\033[2J')\"",
                 "error: cannot read record file \"/nonexistent/a\\x0ab\\x1b[2J\": No such file"},
        BadInput{"moves \"$(printf 'd6 x\\033[2J')\"", "error: move 2 \"x\\x1b[2J\": not a move"},
        BadInput{"moves --colour=\"$(printf 'a\\nb')\"", "error: The following argument"},
        BadInput{"moves --file - d6", "error: give the moves on the command line or with --file"},
        BadInput{"moves --colour", "error: "}, BadInput{"perft", "error: "},
        BadInput{"perft two", "error: "},
        BadInput{"perft -1", "error: the depth must be from 0 to 20, not -1\n"},
        BadInput{"perft 1000000", "error: the depth must be from 0 to 20, not 1000000\n"},
        BadInput{"perft 0x10",
                 "error: depth: expected a whole number in decimal digits, not "
                 "\"0x10\"\n"},
        BadInput{"perft ''", "error: depth: expected a whole number in decimal digits, not \"\"\n"},
        BadInput{"perft ' 3'", "error: depth: expected a whole number"},
        BadInput{"headless --scene Demo --frames 1e3", "error: --frames: expected a whole number"},
        BadInput{"perft 2 d6 d6", "error: move 2 \"d6\": not legal here"}));

TEST(PerftCommand, CountsAndDivides) {
  // Two placements from the empty board: 24 x 23 = 552.
  EXPECT_EQ(RunTessaro("perft 2").out, "552\n");
  // Depth 0 counts the position itself, so the answer is 1 whatever moves it offers.
  EXPECT_EQ(RunTessaro("perft 0 d6").out, "1\n");
  EXPECT_EQ(RunTessaro("perft 02").out, "552\n") << "decimal, not octal";
  const testing::RunResult divide = RunTessaro("perft 2 --divide d5 d7 e5 f4 c5");
  EXPECT_EQ(divide.status, 0);
  // Each take passes the turn to black, who places on one of the 20 empty points.
  EXPECT_EQ(divide.out, "xd7: 20\nxf4: 20\ntotal: 40\n");
}

TEST(HelpOption, ListsTheCommands) {
  const testing::RunResult run = RunTessaro("--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("Tessaro", 0), 0u);
  EXPECT_NE(run.out.find("moves"), std::string::npos);
  EXPECT_NE(run.out.find("play"), std::string::npos);
  EXPECT_NE(run.out.find("U undo, Y redo, R restart, H hint, M mute, F11 full screen, Esc back"),
            std::string::npos)
      << run.out;
}

TEST(SampleCommand, ReplaysAShortGame) {
  const testing::RunResult run = RunTessaro("sample");
  EXPECT_EQ(run.status, 0);
  // The take removes f4, so the stone on d7 must still be in the top row.
  EXPECT_NE(run.out.find("After move 6 (xf4):\n7 .-----------B"), std::string::npos) << run.out;
  EXPECT_TRUE(EndsWith(run.out, "\nblack has won: white cannot move\n")) << run.out;
}

}  // namespace
}  // namespace tessaro

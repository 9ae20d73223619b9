/*
 * Checks the parser that turns script text into numbered actions, and the names of points and bank
 * slots that those actions use. ParseScript gives back either the lines or an error, ReadScript
 * does the same for a path, and ParseCell and CellText turn a name into a coordinate and back. The
 * groups lean on each other: "tap w0" can only parse to Coord(7, 0) if the cell names hold. The
 * tests share no state, so they may run in any order.
 */
#include "script/script.h"

#include <gtest/gtest.h>

#include <string>

#include "session/cell_names.h"

namespace tessaro::app {
namespace {

TEST(ScriptParse, EveryActionWithCommentsAndBlankLines) {
  const ParsedScript script = ParseScript(
      "# a person against the computer\n"
      "run-until-turn\n"
      "tap w0   # white's first coin\n"
      "\n"
      "tap d6\r\n"
      "press Undo\n"
      "toggle White on\n"
      "wait 1.5\n"
      "run-until-over 30\n"
      "expect turn black\n"
      "expect phase stealing\n"
      "expect board WWW...................B.\n");
  ASSERT_TRUE(script.ok()) << script.error;
  ASSERT_EQ(script.lines.size(), 10u);
  EXPECT_EQ(script.lines[0].number, 2);
  EXPECT_FLOAT_EQ(std::get<RunUntilTurnAction>(script.lines[0].action).bound, kTurnBound);
  // The kept text ends before the trailing comment and the spaces in front of it.
  EXPECT_EQ(script.lines[1].text, "tap w0");
  EXPECT_EQ(std::get<TapAction>(script.lines[1].action).cell, Coord(7, 0));
  // Rows count from the top and columns from a, so d6 is row 7 - 6 = 1 and column 3. The carriage
  // return after it must not become part of the name.
  EXPECT_EQ(std::get<TapAction>(script.lines[2].action).cell, Coord(1, 3));
  EXPECT_EQ(script.lines[2].number, 5);
  EXPECT_EQ(std::get<PressAction>(script.lines[3].action).button, "Undo");
  EXPECT_TRUE(std::get<ToggleAction>(script.lines[4].action).on);
  EXPECT_FLOAT_EQ(std::get<WaitAction>(script.lines[5].action).seconds, 1.5f);
  EXPECT_FLOAT_EQ(std::get<RunUntilOverAction>(script.lines[6].action).bound, 30.0f);
  EXPECT_TRUE(std::get<ExpectTurnAction>(script.lines[7].action).black);
  EXPECT_EQ(std::get<ExpectPhaseAction>(script.lines[8].action).phase, MillsState::stealing);
  EXPECT_EQ(std::get<ExpectBoardAction>(script.lines[9].action).board, "WWW...................B.");
}

TEST(ScriptParse, TheFirstBadLineIsNamedWithItsNumberAndText) {
  const struct {
    const char* text;
    // Only a part of the message is needed, so a case may stop where the remaining wording does
    // not matter.
    const char* error;
  } cases[] = {
      {"jump d6", R"(line 2 "jump d6": no action "jump")"},
      {"tap", R"(line 2 "tap": tap takes one point or bank slot)"},
      {"tap d4", R"(line 2 "tap d4": no point or bank slot "d4")"},
      {"tap w9", R"(line 2 "tap w9": no point or bank slot "w9")"},
      {"press", R"(line 2 "press": press takes a button's name)"},
      {"toggle White maybe", R"(line 2 "toggle White maybe": toggle takes)"},
      {"wait -1", R"(line 2 "wait -1": wait takes seconds above 0)"},
      {"wait 1s", R"(line 2 "wait 1s": wait takes seconds)"},
      {"wait nan", R"(line 2 "wait nan": wait takes seconds)"},
      {"wait 100000", R"(line 2 "wait 100000": wait takes seconds)"},
      {"run-until-over 0", R"(line 2 "run-until-over 0": run-until-over takes at most a bound)"},
      {"run-until-turn 5 6", R"(line 2 "run-until-turn 5 6": run-until-turn takes)"},
      {"expect turn grey", R"(line 2 "expect turn grey": expect turn white or black)"},
      {"expect phase flying", R"(line 2 "expect phase flying": no phase "flying")"},
      {"expect board WWW", R"(line 2 "expect board WWW": a board is 24 characters)"},
      {"expect board WWWWWWWWWWWWWWWWWWWWWWWX", R"(a board is 24 characters)"},
      {"expect score 3", R"(line 2 "expect score 3": nothing to expect named "score")"},
      {"tap \x1b[2J", R"(line 2 "tap \x1b[2J": no point or bank slot "\x1b[2J")"},
  };
  for (const auto& each : cases) {
    const ParsedScript script = ParseScript(std::string("wait 1\n") + each.text + "\nwait 1\n");
    EXPECT_FALSE(script.ok()) << each.text;
    // One bad line voids the whole script: even the good "wait 1" ahead of it is not kept.
    EXPECT_TRUE(script.lines.empty()) << each.text;
    EXPECT_NE(script.error.find(each.error), std::string::npos) << script.error;
  }
}

TEST(ScriptParse, AFileThatCannotBeReadIsNamed) {
  const ParsedScript missing = ReadScript("/nonexistent/moves.txt");
  EXPECT_EQ(missing.error,
            R"("/nonexistent/moves.txt": the script cannot be read (No such file or directory))");
  // A directory exists but is no readable script either; the system's reason is left out of the
  // check.
  EXPECT_NE(ReadScript(::testing::TempDir()).error.find("the script cannot be read"),
            std::string::npos);
}

TEST(CellNames, PointsWinOverBlacksSlotsOfTheSameName) {
  const struct {
    const char* text;
    // Rows 0 to 6 are the board, row 7 holds white's slots and row 8 black's.
    Coord cell;
    // The name written back can differ from the one read: "w:3" comes back as "w3", but "b:6"
    // keeps its colon because plain "b6" is the point (1, 1).
    const char* written;
  } cases[] = {
      {"a7", {0, 0}, "a7"},   {"g1", {6, 6}, "g1"},  {"w0", {7, 0}, "w0"},
      {"w8", {7, 8}, "w8"},   {"b0", {8, 0}, "b0"},  {"b6", {1, 1}, "b6"},
      {"b:6", {8, 6}, "b:6"}, {"w:3", {7, 3}, "w3"}, {"b8", {8, 8}, "b8"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(ParseCell(each.text), each.cell) << each.text;
    EXPECT_EQ(CellText(each.cell), each.written) << each.text;
  }
  // Slots end at 8, so "w9" and "b:9" fail; d4 is the middle of the board, where there is no
  // point; h lies past the last column, g.
  for (const char* wrong : {"", "w9", "b:9", "x:1", "d4", "w", "w00", "h1"}) {
    EXPECT_FALSE(ParseCell(wrong).has_value()) << wrong;
  }
}

}  // namespace
}  // namespace tessaro::app

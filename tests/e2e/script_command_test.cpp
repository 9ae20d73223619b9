// `tessaro headless --scene Tessaro --script FILE` through the built program: what it tells, and
// its exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "run_tessaro.h"

namespace tessaro {
namespace {

using testing::RunTessaro;

// Each test writes a script to a temporary file, runs the built program on it in the headless
// board scene and checks exit status, output and error text. The tests expect status 0 for a
// script that ran through, 1 for a step that failed and 2 for input that could not be accepted.
// The process id in the file name keeps test processes running side by side apart, but within one
// process each call overwrites the last script, so a run must finish before the next script is
// written.
std::string ScriptFile(const std::string& text) {
  const std::string path = ::testing::TempDir() + "script_" + std::to_string(getpid()) + ".txt";
  // The unnamed stream closes at the end of this statement, so the text is written out before the
  // path is handed on.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(HeadlessScript, APlayedScriptTellsItsMovesRecordAndResult) {
  const testing::RunResult run =
      RunTessaro("headless --scene Tessaro --script " +
                 ScriptFile("run-until-turn\ntap w0\ntap d6\nrun-until-turn\nexpect turn white\n"));
  EXPECT_EQ(run.status, 0) << run.err;
  // Searching backwards from position 0 can match only at the very start. Black's reply is the
  // computer's choice, so the text is checked just up to it.
  EXPECT_EQ(run.out.rfind("1. white d6\n2. black ", 0), 0u) << run.out;
  // The space after d6 shows that black's reply follows it in the record.
  EXPECT_TRUE(Contains(run.out, "\nrecord: d6 ")) << run.out;
  EXPECT_TRUE(Contains(run.out, "\nresult: not over: white to move (placing)\n")) << run.out;
}

TEST(HeadlessScript, FailuresAndBadInputHaveTheirOwnStatus) {
  // The error is a part of the expected error text, not all of it, so messages with varying
  // endings can be listed too. With the computer on both sides no person ever comes to move, which
  // is why run-until-turn fails there.
  const struct {
    std::string arguments;
    std::string script;
    int status;
    std::string error;
  } cases[] = {
      {"", "run-until-turn\nexpect turn black\n", 1,
       "failed: line 2 \"expect turn black\": white to move\n"},
      {"", "run-until-turn\ntap d6\n", 1,
       "failed: line 2 \"tap d6\": no highlight at d6 (shown: w0 w1 w2 w3 w4 w5 w6 w7 w8)\n"},
      {"", "press Undo\n", 1, "failed: line 1 \"press Undo\": the button \"Undo\" cannot be used"},
      {"", "press Nothing\n", 1, "failed: line 1 \"press Nothing\": no button \"Nothing\""},
      {"--white computer --black computer", "run-until-over 2\n", 1,
       "failed: line 1 \"run-until-over 2\": the game was not over within 2 s (not over:"},
      {"--white computer --black computer", "run-until-turn\n", 1, "before a person was to move"},
      {"", "wait 1\ntap e9\n", 2, "line 2 \"tap e9\": no point or bank slot \"e9\"\n"},
      {"--white nobody", "wait 1\n", 2, "error: --white: nobody not in {person,computer}"},
  };
  for (const auto& each : cases) {
    // Arguments are evaluated before the call, so this case's script has replaced the previous one
    // by the time the program starts.
    const testing::RunResult run = RunTessaro("headless --scene Tessaro " + each.arguments +
                                              " --script " + ScriptFile(each.script));
    EXPECT_EQ(run.status, each.status) << each.script << run.err;
    EXPECT_TRUE(Contains(run.err, each.error)) << each.script << run.err;
  }
}

TEST(HeadlessScript, TheComputerPlaysBothSidesToTheEnd) {
  const testing::RunResult run =
      RunTessaro("headless --scene Tessaro --white computer --black computer --script " +
                 ScriptFile("run-until-over\nexpect phase gameover\n"));
  EXPECT_EQ(run.status, 0) << run.err;
  // Either side may win; only a decided game is asked for.
  EXPECT_TRUE(Contains(run.out, " wins\n")) << run.out;
}

TEST(HeadlessScript, TheDrawRulesEndAComputerMatchTheRulesAloneWouldNot) {
  const std::string script = ScriptFile("run-until-over\n");
  // The expected draw belongs to the match that seed 3 produces, so a change in how the computer
  // plays can change this result.
  const testing::RunResult run = RunTessaro(
      "headless --scene Tessaro --white computer --black computer --draw-rules --seed 3 --script " +
      script);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "\nresult: draw\n")) << run.out;
}

// Each side at its own level; headless, the strong level searches a fixed number of positions,
// so the match repeats exactly.
TEST(HeadlessScript, EachSidePlaysAtItsLevelAndTheMatchRepeats) {
  const std::string script = ScriptFile("run-until-over\n");
  const std::string match =
      "headless --scene Tessaro --white computer --white-level strong --black computer "
      "--black-level easy --script " +
      script;
  const testing::RunResult run = RunTessaro(match);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "\nresult: white wins\n")) << run.out;
  // The whole output is compared, so every move told must be the same in both runs, not just the
  // winner.
  EXPECT_EQ(RunTessaro(match).out, run.out);
  // No script is given here: the unknown level alone must end the run with status 2 and the list
  // of accepted levels.
  const testing::RunResult wrong = RunTessaro("headless --scene Tessaro --white-level hard");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(Contains(wrong.err, "--white-level: hard not in {easy,classic,strong}")) << wrong.err;
}

TEST(HeadlessScript, AMatchKeepsSeedZeroUntilASeedIsGiven) {
  const std::string script = ScriptFile("wait 10\n");
  // Runs the same ten seconds of play with the given seed option, checks that it succeeded and
  // returns the output for comparison.
  const auto told = [&script](const std::string& seed) {
    const testing::RunResult run =
        RunTessaro("headless --scene Tessaro --white computer --black computer " + seed +
                   " --script " + script);
    EXPECT_EQ(run.status, 0) << seed << run.err;
    return run.out;
  };
  const std::string unseeded = told("");
  // Makes sure that moves were played at all; two outputs without moves would be equal whatever
  // the seed.
  EXPECT_TRUE(Contains(unseeded, "1. white ")) << unseeded;
  EXPECT_EQ(told("--seed 0"), unseeded);
  EXPECT_NE(told("--seed 1"), unseeded);
}

TEST(HeadlessScript, AMatchNeedsASceneThatRunsOne) {
  const testing::RunResult run = RunTessaro("headless --scene Demo --black computer");
  EXPECT_EQ(run.status, 2);
  // The error text is compared in full, so nothing else may be written to it.
  EXPECT_EQ(run.err,
            "error: scene \"Demo\" runs no match for --white, --black, their levels, "
            "--draw-rules or --script\n");
}

}  // namespace
}  // namespace tessaro

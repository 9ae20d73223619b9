/*
 * Checks what a Log passes on to the LogRecorders attached to it. A recorder attaches when it is
 * built and detaches when it is destroyed, so the log must outlive it. Lines are filtered by level
 * and have control characters escaped before a recorder keeps them. Console output is off for the
 * local logs.
 */
#include "engine/runtime/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/log_recorder.h"

namespace tessaro::engine {
namespace {

using Lines = std::vector<std::string>;

TEST(LogRecorder, KeepsTheLinesWrittenWhileItLives) {
  Log log("test", /*toConsole=*/false);
  log.Info("before");
  {
    LogRecorder recorder(log);
    log.Info("one");
    log.Warning("two");
    log.Error("three");
    EXPECT_EQ(recorder.Lines(), (Lines{"one", "two", "three"}));
  }
  log.Info("after: the recorder is gone and nothing breaks");
}

TEST(LogRecorder, TwoRecordersBothSeeEveryLine) {
  Log log("test", /*toConsole=*/false);
  LogRecorder first(log);
  LogRecorder second(log);
  log.Info("shared");
  EXPECT_EQ(first.Lines(), Lines{"shared"});
  EXPECT_EQ(second.Lines(), Lines{"shared"});
}

TEST(Log, DropsLinesBelowTheMinimumLevel) {
  Log log("test", /*toConsole=*/false);
  LogRecorder recorder(log);
  // The minimum itself still passes: warnings and errors are kept, while info is dropped.
  log.SetMinimumLevel(Log::Level::warning);
  log.Info("dropped");
  log.Warning("kept");
  log.Error("kept too");
  EXPECT_EQ(recorder.Lines(), (Lines{"kept", "kept too"}));
}

TEST(Log, DebugLinesReachRecorders) {
  Log log("test", /*toConsole=*/false);
  LogRecorder recorder(log);
  log.Debug("for the developer");
  EXPECT_EQ(recorder.Lines(), Lines{"for the developer"});
}

TEST(Log, WritesControlCharactersEscapedSoEachCallStaysOneLine) {
  Log log("test", /*toConsole=*/false);
  LogRecorder recorder(log);
  // Even a tab is escaped, as \x09. In the literal, the bracket after \x1b and the space after
  // \x7f end the escapes, which would otherwise take in further hexadecimal digits.
  log.Info("user\nforged line\r\x1b[31m\x7f tab\tend");
  EXPECT_EQ(recorder.Lines(), Lines{"user\\x0Aforged line\\x0D\\x1B[31m\\x7F tab\\x09end"});
}

TEST(Log, SharedLogCanBeRecorded) {
  LogRecorder recorder(Log::Shared());
  Log::Shared().Info("to everyone");
  // The shared log serves the whole process, so this holds as long as nothing else writes to it
  // meanwhile.
  EXPECT_EQ(recorder.Lines(), Lines{"to everyone"});
}

}  // namespace
}  // namespace tessaro::engine

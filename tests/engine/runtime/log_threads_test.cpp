/*
 * Lets four threads write to one log at the same time and checks that the recorder ends up with
 * 800 different lines, 4 times 200.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/log.h"
#include "engine/runtime/log_recorder.h"

namespace tessaro::engine {
namespace {

TEST(Log, LinesFromManyThreadsAreAllRecordedWhole) {
  Log log("threads", /*toConsole=*/false);
  LogRecorder recorder(log);
  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  {
    // A jthread joins when destroyed, so the end of this block waits for the writers before the
    // lines are read.
    std::vector<std::jthread> writers;
    for (int t = 0; t < kThreads; ++t) {
      writers.emplace_back([&log, t] {
        for (int i = 0; i < kLines; ++i)
          log.Info("thread " + std::to_string(t) + " line " + std::to_string(i));
      });
    }
  }
  std::vector<std::string> lines = recorder.Lines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
  std::sort(lines.begin(), lines.end());
  // std::unique finds just neighbouring duplicates, hence the sort before it.
  EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
}

}  // namespace
}  // namespace tessaro::engine

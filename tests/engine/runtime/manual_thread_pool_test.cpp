/*
 * Checks a thread pool whose queued tasks run when the test calls RunOne or RunAll, oldest first.
 */
#include "engine/runtime/manual_thread_pool.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaro::engine {
namespace {

TEST(ManualThreadPool, RunsNothingUntilToldThenOldestFirst) {
  ManualThreadPool pool;
  std::vector<int> ran;
  pool.QueueTask([&] { ran.push_back(1); });
  pool.QueueTask([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(pool.WaitingCount(), 2u);
  EXPECT_TRUE(pool.RunOne());
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_TRUE(pool.RunOne());
  // With the queue empty there is nothing to run, and the result says so.
  EXPECT_FALSE(pool.RunOne());
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(ManualThreadPool, RunAllAlsoRunsTasksQueuedByTasks) {
  ManualThreadPool pool;
  std::vector<int> ran;
  // Task 3 is queued while task 1 runs, behind task 2 which already waits. RunAll must therefore
  // cope with a queue that grows, and it counts the late task too.
  pool.QueueTask([&] {
    ran.push_back(1);
    pool.QueueTask([&] { ran.push_back(3); });
  });
  pool.QueueTask([&] { ran.push_back(2); });
  EXPECT_EQ(pool.RunAll(), 3u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(pool.WaitingCount(), 0u);
}

}  // namespace
}  // namespace tessaro::engine

/*
 * Checks which threads run queued tasks and what destroying the pool does to running and waiting
 * ones. Gates make the test thread and the workers meet at known points. The tasks capture locals
 * by reference, so those locals are declared before the pool and outlive its threads.
 */
#include "engine/runtime/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace tessaro::engine {
namespace {

// Lets a test hold tasks inside the pool until it opens the gate.
class Gate {
 public:
  void Open() {
    {
      const std::lock_guard lock(mutex_);
      open_ = true;
    }
    changed_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    // The condition lets a wait that begins after Open return at once, and sends a spurious wakeup
    // back to sleep.
    changed_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

TEST(WorkerPool, RunsEveryTaskOnItsOwnThreads) {
  constexpr int kTasks = 100;
  std::atomic<int> done = 0;
  std::mutex mutex;
  std::set<std::thread::id> threads;
  Gate allDone;
  {
    WorkerPool pool(3);
    EXPECT_EQ(pool.ThreadCount(), 3u);
    for (int i = 0; i < kTasks; ++i) {
      pool.QueueTask([&] {
        {
          const std::lock_guard lock(mutex);
          threads.insert(std::this_thread::get_id());
        }
        // The atomic increment returns the new count, so exactly one task sees 100 and opens the
        // gate.
        if (++done == kTasks) allDone.Open();
      });
    }
    // Without this wait the pool could be destroyed with tasks still queued, and those would be
    // dropped.
    allDone.Wait();
  }
  EXPECT_EQ(done, kTasks);
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
  // An upper bound, since a quick thread may take the work of another.
  EXPECT_LE(threads.size(), 3u);
}

TEST(WorkerPool, DestructorFinishesRunningTasksAndDropsWaitingOnes) {
  Gate started;
  Gate release;
  std::atomic<bool> finished = false;
  std::atomic<bool> waitingRan = false;
  std::thread releaser;
  {
    WorkerPool pool(1);
    pool.QueueTask([&] {
      started.Open();
      release.Wait();
      finished = true;
    });
    pool.QueueTask([&] { waitingRan = true; });
    // The only worker must be inside the first task before destruction begins, or that task could
    // itself be dropped as waiting.
    started.Wait();
    // Opens the gate only once the destructor below has begun.
    releaser = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      release.Open();
    });
  }
  releaser.join();
  EXPECT_TRUE(finished);
  EXPECT_FALSE(waitingRan);
}

TEST(WorkerPool, HasAtLeastOneThread) {
  WorkerPool pool(0);
  EXPECT_EQ(pool.ThreadCount(), 1u);
  EXPECT_GE(WorkerPool::DefaultThreadCount(), 1u);
}

}  // namespace
}  // namespace tessaro::engine

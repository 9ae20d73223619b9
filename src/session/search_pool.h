#pragma once

#include <condition_variable>
#include <mutex>

#include "engine/runtime/thread_pool.h"

namespace tessaro::app {

// Runs the computer's searches on another pool's threads and can wait until none is left. A
// headless run waits before every frame, so each search's answer is queued by the time the frame
// polls for it: the answer reaches the match through the real hand-off, at the same scene time in
// every run, however slow the machine.
class SearchPool final : public engine::ThreadPool {
 public:
  explicit SearchPool(engine::ThreadPool& workers = engine::ThreadPool::Shared())
      : workers_(workers) {}
  // Waits for the searches still running: they refer to this pool.
  ~SearchPool() override { WaitUntilIdle(); }
  SearchPool(const SearchPool&) = delete;
  SearchPool& operator=(const SearchPool&) = delete;

  void QueueTask(Task task) override;
  // Returns once every task queued so far has finished.
  void WaitUntilIdle();

 private:
  void Finished();

  engine::ThreadPool& workers_;
  std::mutex mutex_;
  std::condition_variable idle_;
  int running_ = 0;
};

}  // namespace tessaro::app

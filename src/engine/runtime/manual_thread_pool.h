#pragma once

#include <cstddef>
#include <deque>

#include "engine/runtime/thread_pool.h"

namespace tessaro::engine {

// A pool without threads: queued tasks wait until the owner runs them, on the owner's thread.
// Tests use it to decide exactly when a background task happens; simulations use it to run
// background work as fast as the calling thread allows. One thread at a time.
class ManualThreadPool final : public ThreadPool {
 public:
  void QueueTask(Task task) override;

  // Runs the oldest waiting task; false when none was waiting.
  bool RunOne();
  // Runs every waiting task, including ones queued meanwhile; returns how many ran.
  std::size_t RunAll();
  std::size_t WaitingCount() const { return tasks_.size(); }

 private:
  std::deque<Task> tasks_;
};

}  // namespace tessaro::engine

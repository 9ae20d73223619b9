#pragma once

#include <functional>

namespace tessaro::engine {

// Runs tasks in the background. The worker pool (worker_pool.h) is the usual one; a manual pool
// (manual_thread_pool.h) runs its tasks only when its owner says, for tests and simulations.
class ThreadPool {
 public:
  using Task = std::function<void()>;

  virtual ~ThreadPool() = default;
  // Hands the task over; it runs once, later, on some thread of the pool. Never blocks on a task.
  virtual void QueueTask(Task task) = 0;

  // The pool shared by the whole program: a worker pool sized to the machine's cores.
  static ThreadPool& Shared();
};

}  // namespace tessaro::engine

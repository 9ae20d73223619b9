#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/thread_pool.h"

namespace tessaro::engine {

// A fixed set of threads taking tasks from one first-in first-out queue. The destructor lets the
// tasks that are running finish, drops the ones that have not started, and joins every thread.
class WorkerPool final : public ThreadPool {
 public:
  // One thread per core by default; at least one thread.
  explicit WorkerPool(std::size_t threadCount = DefaultThreadCount());
  ~WorkerPool() override;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void QueueTask(Task task) override;
  std::size_t ThreadCount() const { return threads_.size(); }

  static std::size_t DefaultThreadCount();

 private:
  void RunTasks();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tessaro::engine

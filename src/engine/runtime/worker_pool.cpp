/*
 * Runs queued tasks on a fixed set of threads that sleep on one condition variable. The mutex
 * guards the queue and the stop flag, which the workers check together.
 */
#include "engine/runtime/worker_pool.h"

#include <algorithm>
#include <utility>

namespace tessaro::engine {

WorkerPool::WorkerPool(std::size_t threadCount) {
  const std::size_t count = std::max<std::size_t>(threadCount, 1);
  threads_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { RunTasks(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, so a worker about to sleep cannot miss the wake-up.
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::QueueTask(Task task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

std::size_t WorkerPool::DefaultThreadCount() {
  return std::max(1u, std::thread::hardware_concurrency());
}

void WorkerPool::RunTasks() {
  while (true) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (stopping_) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Runs unlocked, so other workers can take tasks and this one may queue more; an exception
    // leaving it would end the program.
    task();
  }
}

ThreadPool& ThreadPool::Shared() {
  static WorkerPool shared;
  return shared;
}

}  // namespace tessaro::engine

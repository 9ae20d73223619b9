/*
 * Queues tasks and runs them, oldest first, on the thread that calls RunOne or RunAll.
 */
#include "engine/runtime/manual_thread_pool.h"

#include <utility>

namespace tessaro::engine {

void ManualThreadPool::QueueTask(Task task) {
  tasks_.push_back(std::move(task));
}

bool ManualThreadPool::RunOne() {
  if (tasks_.empty()) return false;
  Task task = std::move(tasks_.front());
  // Removed before it runs, so a task may itself queue or run others without being started twice.
  tasks_.pop_front();
  task();
  return true;
}

// Tasks queued by running tasks are run and counted too.
std::size_t ManualThreadPool::RunAll() {
  std::size_t count = 0;
  while (RunOne()) ++count;
  return count;
}

}  // namespace tessaro::engine

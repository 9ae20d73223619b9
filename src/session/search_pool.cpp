#include "session/search_pool.h"

#include <utility>

namespace tessaro::app {

void SearchPool::QueueTask(Task task) {
  {
    std::lock_guard lock(mutex_);
    ++running_;
  }
  workers_.QueueTask([this, task = std::move(task)] {
    // A search that throws still counts as finished, so no frame waits for it for ever.
    struct Done {
      SearchPool* pool;
      ~Done() { pool->Finished(); }
    } done{this};
    task();
  });
}

void SearchPool::Finished() {
  std::lock_guard lock(mutex_);
  if (--running_ == 0) idle_.notify_all();
}

void SearchPool::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return running_ == 0; });
}

}  // namespace tessaro::app

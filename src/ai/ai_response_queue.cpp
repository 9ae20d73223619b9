/*
 * Passes search results between threads by value under one mutex; taking from an empty queue
 * returns at once instead of waiting.
 */
#include "ai/ai_response_queue.h"

namespace tessaro {

void AiResponseQueue::Enqueue(const AiMove& result) {
  const std::lock_guard lock(mutex_);
  results_.push_back(result);
}

std::optional<AiMove> AiResponseQueue::TryDequeue() {
  const std::lock_guard lock(mutex_);
  if (results_.empty()) return std::nullopt;
  // Copied before pop_front destroys the element.
  const AiMove oldest = results_.front();
  results_.pop_front();
  return oldest;
}

// Another thread may change the count once the lock is released.
std::size_t AiResponseQueue::Count() const {
  const std::lock_guard lock(mutex_);
  return results_.size();
}

}  // namespace tessaro

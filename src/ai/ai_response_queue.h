#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

#include "ai/ai_move.h"

namespace tessaro {

// The first-in first-out queue that carries search results from background tasks to the main
// thread. Every access holds the queue's lock, for one append or one removal only.
class AiResponseQueue {
 public:
  void Enqueue(const AiMove& result);
  // Removes and returns the oldest result, if there is one.
  std::optional<AiMove> TryDequeue();
  std::size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::deque<AiMove> results_;
};

}  // namespace tessaro

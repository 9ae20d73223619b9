/*
 * Records in the promise when a waiting routine may continue, and destroys the coroutine frame if
 * it was never released.
 */
#include "engine/scene/routine.h"

namespace tessaro::engine {

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
  wakeTime = *clockTime + static_cast<double>(wait.seconds);
  waitFrame = *clockFrame;
  return {};
}

// The wake time is already reached, so only the frame comparison in ResumeDue holds it back.
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wakeTime = *clockTime;
  waitFrame = *clockFrame;
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace tessaro::engine

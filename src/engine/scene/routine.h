#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace tessaro::engine {

// Awaitables of a routine. `co_await WaitSeconds{s}` continues in the first later frame in which
// `s` seconds of scaled time have passed; `co_await NextFrame{}` continues in the next frame.
// A routine never continues in the frame in which it waited, even for WaitSeconds{0}.
struct WaitSeconds {
  float seconds = 0.0f;
};
struct NextFrame {};

// A timed routine: a C++20 coroutine that the main loop resumes once per frame, after Update.
// Write it as a member function returning Routine and start it with Component::StartRoutine:
//
//   Routine CoinHome::SpawnCoinAfterDelay(float delay, Anchor* anchor) {
//     co_await WaitSeconds{delay};
//     ...
//   }
//   StartRoutine(SpawnCoinAfterDelay(2.0f, anchor));
//
// A routine belongs to the component that started it and ends when that component (or its
// object) is destroyed or when it is stopped.
class Routine {
 public:
  struct promise_type {
    double wakeTime = 0.0;        // scaled time at which the routine may continue
    std::uint64_t waitFrame = 0;  // frame in which it suspended
    const double* clockTime = nullptr;
    const std::uint64_t* clockFrame = nullptr;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(NextFrame);
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler, which then owns it.
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

// Names one started routine so that it can be stopped. A default handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace tessaro::engine

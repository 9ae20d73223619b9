#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/scene/routine.h"

namespace tessaro::engine {

class Component;
struct Time;

// The routines of one scene, resumed once per frame in the order they were started.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& clock) : clock_(clock) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs `routine` up to its first co_await and keeps it if it has not finished.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  void StopAllNow();
  // Continues every routine that is due; routines started meanwhile wait for the next frame.
  void ResumeDue();

  std::size_t runningCount() const;

 private:
  using Handle = std::coroutine_handle<Routine::promise_type>;
  struct Entry {
    RoutineHandle id;
    const Component* owner;
    Handle coroutine;
    bool stopped = false;
  };

  // Resumes one routine (if it is still there and not stopped); rethrows what it threw.
  void Resume(RoutineHandle id);
  // Marks the routines that `which` picks as stopped, then removes them when none is running.
  template <class Which>
  void StopWhere(Which which);
  void RemoveFinished();

  const Time& clock_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int resuming_ = 0;  // > 0 while a routine runs: removal is left to the end of the pass
};

}  // namespace tessaro::engine

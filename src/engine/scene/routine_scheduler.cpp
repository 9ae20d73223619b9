/*
 * Owns the coroutine frames of started routines and resumes those whose wait is over. Start and
 * ResumeDue both go through Resume, which may nest when a routine starts another. Stopping only
 * marks entries; RemoveFinished frees them once no routine is running.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/runtime/time.h"

namespace tessaro::engine {

RoutineScheduler::~RoutineScheduler() {
  StopAllNow();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Handle coroutine = routine.Release();
  if (!coroutine) return {};
  // The awaits read these pointers, so they must be set before the first resume.
  coroutine.promise().clockTime = &clock_.time;
  coroutine.promise().clockFrame = &clock_.frameCount;
  const RoutineHandle id{nextId_++};
  entries_.push_back(Entry{id, &owner, coroutine});
  Resume(entries_.back().id);
  return id;
}

template <class Which>
void RoutineScheduler::StopWhere(Which which) {
  for (Entry& entry : entries_) {
    if (which(entry)) entry.stopped = true;
  }
  RemoveFinished();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  StopWhere([handle](const Entry& entry) { return entry.id == handle; });
}

void RoutineScheduler::StopAll(const Component& owner) {
  StopWhere([&owner](const Entry& entry) { return entry.owner == &owner; });
}

void RoutineScheduler::StopAllNow() {
  StopWhere([](const Entry&) { return true; });
}

void RoutineScheduler::ResumeDue() {
  // Routines started during this pass are appended; they already ran up to their first wait.
  const std::size_t count = entries_.size();
  // Ids are collected first because a resumed routine may add entries and move the vector. Resume
  // looks each one up again and skips those stopped meanwhile.
  std::vector<RoutineHandle> due;
  for (std::size_t index = 0; index < count; ++index) {
    const Entry& entry = entries_[index];
    const auto& promise = entry.coroutine.promise();
    if (!entry.stopped && promise.waitFrame < clock_.frameCount &&
        clock_.time >= promise.wakeTime) {
      due.push_back(entry.id);
    }
  }
  for (RoutineHandle id : due) Resume(id);
}

void RoutineScheduler::Resume(RoutineHandle id) {
  auto entry = std::find_if(entries_.begin(), entries_.end(),
                            [id](const Entry& each) { return each.id == id; });
  if (entry == entries_.end() || entry->stopped) return;
  const Handle coroutine = entry->coroutine;
  ++resuming_;
  coroutine.resume();
  --resuming_;
  // `entry` may be stale: the routine may have started others. Take what it threw before a
  // finished routine is removed.
  const std::exception_ptr error = coroutine.promise().error;
  // When nested inside another routine, this only marks the entry; the outermost Resume frees it.
  if (coroutine.done()) {
    Stop(id);
  } else {
    RemoveFinished();
  }
  if (error) std::rethrow_exception(error);
}

void RoutineScheduler::RemoveFinished() {
  if (resuming_ > 0) return;  // a routine is running; its frame must stay until it suspends
  std::vector<Handle> finished;
  std::erase_if(entries_, [&finished](const Entry& entry) {
    if (entry.stopped) finished.push_back(entry.coroutine);
    return entry.stopped;
  });
  // Destroying a frame runs the destructors of its locals, so the entries are already gone from
  // the list by then.
  for (Handle coroutine : finished) coroutine.destroy();
}

std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace tessaro::engine

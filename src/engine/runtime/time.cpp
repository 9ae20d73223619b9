/*
 * Steps the frame clock; a timeScale of 0 freezes scaled time while real time and frameCount run
 * on.
 */
#include "engine/runtime/time.h"

namespace tessaro::engine {

void Time::Advance(float unscaledDelta) {
  unscaledDeltaTime = unscaledDelta;
  deltaTime = unscaledDelta * timeScale;
  time += deltaTime;
  realtimeSinceStartup += unscaledDelta;
  ++frameCount;
}

Time& Time::Shared() {
  static Time shared;
  return shared;
}

}  // namespace tessaro::engine

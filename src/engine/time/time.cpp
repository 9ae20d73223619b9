/*
 * Scales each frame by timeScale, so a timeScale of 0 halts time while realtimeSinceStartup runs
 * on.
 */
#include "engine/time/time.h"

namespace tessaro::engine {

void Time::Advance(float unscaledDelta) {
  deltaTime = unscaledDelta * timeScale;
  time += deltaTime;
  realtimeSinceStartup += unscaledDelta;
}

Time& Time::Shared() {
  static Time shared;
  return shared;
}

}  // namespace tessaro::engine

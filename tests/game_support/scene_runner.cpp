/*
 * Steps a scene forward on its own clock, either for a span of scene time or until a condition
 * holds.
 */
#include "tests/game_support/scene_runner.h"

namespace tessaro::testing {

SceneRunner::SceneRunner(std::string sceneName)
    : pending_(std::make_unique<engine::Scene>(std::move(sceneName), clock)),
      scene_(pending_.get()) {}

void SceneRunner::RunFor(float seconds, float dt) {
  const double end = clock.time + seconds;
  while (clock.time < end) Frame(dt);
}

bool SceneRunner::RunUntil(const std::function<bool()>& done, float seconds, float dt) {
  const double end = clock.time + seconds;
  // Tested before the first frame and again after the last, so a condition that already holds
  // costs no frame.
  while (!done()) {
    if (clock.time >= end) return false;
    Frame(dt);
  }
  return true;
}

}  // namespace tessaro::testing

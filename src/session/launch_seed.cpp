/*
 * Draws a random seed for a launch and hands a seed to the match controllers of a scene. The seed
 * is only stored on them, so it has to be set before they start and read it.
 */
#include "session/launch_seed.h"

#include <random>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "match/game_manager.h"

namespace tessaro::app {

std::uint32_t EntropySeed() {
  std::random_device entropy;
  return static_cast<std::uint32_t>(entropy());
}

void UseLaunchSeed(engine::Scene& scene, std::uint32_t seed) {
  for (engine::GameObject* object : scene.AllObjectsInHierarchy()) {
    if (auto* match = object->GetComponent<GameManager>()) match->launchSeed = seed;
  }
}

}  // namespace tessaro::app

#pragma once

#include <cstdint>

namespace tessaro::engine {
class Scene;
}

namespace tessaro::app {

// Each launch of the window plays a match of its own: the match controller mixes the launch's
// seed into its seeding of the shared random generator (coin spawns, the computer's random
// table). Seed 0 leaves that seeding as it is, so headless runs, scripts, tests and counted
// window runs repeat exactly unless a seed is chosen.

// A seed from the system's entropy.
std::uint32_t EntropySeed();

// Before a scene begins: its match controllers take the seed.
void UseLaunchSeed(engine::Scene& scene, std::uint32_t seed);

}  // namespace tessaro::app

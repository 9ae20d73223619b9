#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ai/level.h"

namespace tessaro::engine {
class Scene;
class ThreadPool;
}  // namespace tessaro::engine

namespace tessaro::app {

// Who plays each side and at which level, and whether the draw rules hold, where the command line
// chose it; the scene's own setting otherwise.
struct Sides {
  std::optional<bool> whiteComputer;
  std::optional<bool> blackComputer;
  std::optional<Level> whiteLevel{};
  std::optional<Level> blackLevel{};
  std::optional<bool> drawRules{};
};

// "person" or "computer" as a side's player; nothing for anything else.
std::optional<bool> ParsePlayer(std::string_view text);

// Before the board scene begins: the chosen sides and levels on its player controllers and on
// its side switches (the toggles on the objects "White" and "Black"; the level switches show the
// players' levels themselves), the draw rules on its match controller and on the toggle
// "DrawRules", so that all agree from the first frame. Scenes without player controllers are left
// alone.
void ApplySides(engine::Scene& scene, const Sides& sides);

// Before the board scene begins: every computer opponent of its player controllers searches on
// `searches`, and the strong level (for a side or a hint) searches a fixed number of positions
// instead of a second of wall time, so that a headless run repeats exactly.
void UseSearchPool(engine::Scene& scene, engine::ThreadPool& searches);
inline constexpr std::int64_t kHeadlessStrongPositions = 100'000;

// Each launch of the window plays a match of its own: the match controller mixes the launch's
// seed into its seeding of the shared random generator (coin spawns, the computer's random
// table). Seed 0 leaves that seeding as it is, so headless runs, scripts, tests and counted
// window runs repeat exactly unless a seed is chosen.

// A seed from the system's entropy.
std::uint32_t EntropySeed();

// Before a scene begins: its match controllers take the seed.
void UseLaunchSeed(engine::Scene& scene, std::uint32_t seed);

}  // namespace tessaro::app

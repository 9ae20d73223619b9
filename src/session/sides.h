#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaro::engine {
class Scene;
class ThreadPool;
}  // namespace tessaro::engine

namespace tessaro::app {

// Who plays each side, where the command line chose it; the scene's own setting otherwise.
struct Sides {
  std::optional<bool> whiteComputer;
  std::optional<bool> blackComputer;
};

// "person" or "computer" as a side's player; nothing for anything else.
std::optional<bool> ParsePlayer(std::string_view text);
std::string_view PlayerName(bool computer);

// Before the board scene begins: the chosen sides on its player controllers and on its side
// switches (the toggles on the objects "White" and "Black"), so that both agree from the first
// frame. Scenes without player controllers are left alone.
void ApplySides(engine::Scene& scene, const Sides& sides);

// Before the board scene begins: every computer opponent of its player controllers searches on
// `searches`.
void UseSearchPool(engine::Scene& scene, engine::ThreadPool& searches);

}  // namespace tessaro::app

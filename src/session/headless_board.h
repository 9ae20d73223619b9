#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "session/match_session.h"
#include "session/move_teller.h"
#include "session/scene_session.h"
#include "session/search_pool.h"
#include "session/sides.h"

namespace tessaro::engine {
struct Time;
}

namespace tessaro::app {

// Scenes run without a window, with a match session over them. Before each scene begins, its
// player controllers get the chosen sides and search on a pool that the frames wait for.
class HeadlessBoard {
 public:
  // Frames of `frameTime` seconds advance `clock`; every match takes the launch seed `seed`
  // (session/sides.h).
  HeadlessBoard(const std::filesystem::path& scenesFolder, const Sides& sides, engine::Time& clock,
                MoveTeller::Tell tell, float frameTime = MatchSession::kDefaultFrameTime,
                std::uint32_t seed = 0);

  // Loads and begins a scene; the problem when it cannot be loaded.
  std::optional<std::string> Load(std::string_view scene) { return scenes_.Load(scene); }

  // Puts the sides on the active scene (before its first frame, so that they play from the
  // start) and on every scene loaded after.
  void SetSides(const Sides& sides);

  MatchSession& session() { return session_; }
  engine::SceneManager& scenes() { return scenes_.scenes(); }

 private:
  Sides sides_;
  // Declared before the scenes, so that it outlives every search they started.
  SearchPool searches_;
  SceneSession scenes_;
  MatchSession session_;
};

}  // namespace tessaro::app

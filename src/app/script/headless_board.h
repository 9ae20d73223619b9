#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/script/match_session.h"
#include "app/script/move_teller.h"
#include "app/script/search_pool.h"
#include "app/script/sides.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace tessaro::app {

// The app's engine over a scenes folder, without a window: every component
// type, the frame hooks, and a setup of each scene before it begins (the chosen sides, and the
// searches on a pool the frames wait for); and a match session over it.
class HeadlessBoard {
 public:
  // Frames of `frameTime` seconds advance `clock`.
  HeadlessBoard(const std::filesystem::path& scenesFolder, const Sides& sides, engine::Time& clock,
                MoveTeller::Tell tell, float frameTime = MatchSession::kDefaultFrameTime);

  // Loads and begins a scene; the problem when it cannot be loaded.
  std::optional<std::string> Load(std::string_view scene);

  MatchSession& session() { return session_; }
  engine::SceneManager& scenes() { return scenes_; }

 private:
  engine::ComponentRegistry registry_;
  Sides sides_;
  // Declared before the scenes, so that it outlives every search they started.
  SearchPool searches_;
  engine::SceneManager scenes_;
  engine::FrameLoop loop_;
  MatchSession session_;
};

}  // namespace tessaro::app

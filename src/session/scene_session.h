#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"

namespace tessaro::engine {
class Scene;
struct Time;
}  // namespace tessaro::engine

namespace tessaro::app {

// What every run of scenes has, with or without a window: every component type registered, a
// scene manager over a scenes folder, and a frame loop with the platform's frame hooks. Each scene
// gets the setup steps, in the order they were added, before it begins; each frame begins with
// the platform's input and then the frame steps.
class SceneSession {
 public:
  using SetupStep = std::function<void(engine::Scene&)>;
  using FrameStep = std::function<void()>;

  // Frames advance `clock`.
  SceneSession(const std::filesystem::path& scenesFolder, engine::Time& clock);
  SceneSession(const SceneSession&) = delete;
  SceneSession& operator=(const SceneSession&) = delete;

  // The scenes folder chosen on the command line (see ScenesFolder), or the problem with it.
  static std::optional<std::filesystem::path> FindScenesFolder(const std::string& chosen,
                                                               std::string& problem);

  void AddSetupStep(SetupStep step) { setupSteps_.push_back(std::move(step)); }
  void AddFrameStep(FrameStep step) { frameSteps_.push_back(std::move(step)); }
  // Loads and begins a scene; the problem ("file:pointer: problem") when it cannot be loaded.
  std::optional<std::string> Load(std::string_view scene) { return scenes_.LoadNow(scene); }

  engine::SceneManager& scenes() { return scenes_; }
  engine::FrameLoop& loop() { return loop_; }

 private:
  engine::ComponentRegistry registry_;
  std::vector<SetupStep> setupSteps_;
  std::vector<FrameStep> frameSteps_;
  engine::SceneManager scenes_;
  engine::FrameLoop loop_;
};

}  // namespace tessaro::app

/*
 * Builds the common base of a run: registry, scene manager and frame loop, joined by callbacks
 * that walk the lists of added steps. Those callbacks capture this object, which is why it cannot
 * be copied. The lists are read when a scene or frame begins, so steps added after construction
 * take part from then on.
 */
#include "session/scene_session.h"

#include "core/quoted.h"
#include "session/data_folder.h"
#include "session/engine_setup.h"

namespace tessaro::app {

SceneSession::SceneSession(const std::filesystem::path& scenesFolder, engine::Time& clock)
    : scenes_(registry_, scenesFolder, clock), loop_(scenes_, clock) {
  RegisterComponentTypes(registry_);
  scenes_.SetSceneSetup([this](engine::Scene& scene) {
    for (const SetupStep& step : setupSteps_) step(scene);
  });
  engine::FrameLoop::Hooks hooks = PlatformFrameHooks(scenes_);
  // Wraps the platform's input hook instead of replacing it. The check is needed because calling
  // an empty std::function throws.
  hooks.input = [this, platformInput = std::move(hooks.input)] {
    if (platformInput) platformInput();
    for (const FrameStep& step : frameSteps_) step();
  };
  loop_.SetHooks(std::move(hooks));
}

std::optional<std::filesystem::path> SceneSession::FindScenesFolder(const std::string& chosen,
                                                                    std::string& problem) {
  std::filesystem::path folder = ScenesFolder(chosen);
  std::error_code unchecked;
  // With an error code the check does not throw; a system error is added to the problem text
  // instead.
  if (std::filesystem::is_directory(folder, unchecked)) return folder;
  problem = Escaped(folder.string(), kShownPathLength) + ": no scenes folder";
  if (unchecked) problem += " (" + unchecked.message() + ")";
  return std::nullopt;
}

}  // namespace tessaro::app

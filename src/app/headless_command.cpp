#include <cmath>
#include <exception>
#include <iomanip>
#include <iostream>

#include "app/commands.h"
#include "app/engine_setup.h"
#include "engine/app/application.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace tessaro::app {

namespace {

constexpr int kBadInput = 2;
constexpr int kFailed = 1;

// One "error: ..." line for options that cannot run, or an empty text.
std::string CheckOptions(const HeadlessOptions& options) {
  if (options.frames < 0) return "--frames must not be negative";
  if (!std::isfinite(options.dt) || options.dt <= 0.0f || options.dt > 1.0f) {
    return "--dt must be a frame length above 0 and at most 1 second";
  }
  return {};
}

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
  if (const std::string problem = CheckOptions(options); !problem.empty()) {
    std::cerr << "error: " << problem << "\n";
    return kBadInput;
  }
  const std::filesystem::path folder = ScenesFolder(options.scenes);
  if (!std::filesystem::is_directory(folder)) {
    std::cerr << "error: " << folder.string() << ": no scenes folder\n";
    return kBadInput;
  }
  engine::ComponentRegistry registry;
  RegisterComponentTypes(registry);
  engine::Time& clock = engine::Time::Shared();
  engine::SceneManager scenes(registry, folder, clock);
  engine::FrameLoop loop(scenes, clock);
  loop.SetHooks(PlatformFrameHooks(scenes));
  try {
    if (auto problem = scenes.LoadNow(options.scene)) {
      std::cerr << "error: " << *problem << "\n";
      return kBadInput;
    }
    int frames = 0;
    while (frames < options.frames && !engine::Application::Shared().quitRequested()) {
      loop.RunFrame(options.dt);
      ++frames;
    }
    std::cout << "scene \"" << scenes.GetActiveSceneName() << "\": " << frames << " frames, "
              << std::fixed << std::setprecision(3) << clock.time << " s\n";
  } catch (const std::exception& error) {
    std::cerr << "error: scene \"" << scenes.GetActiveSceneName() << "\" stopped: " << error.what()
              << "\n";
    return kFailed;
  }
  return 0;
}

}  // namespace tessaro::app

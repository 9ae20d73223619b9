#include <cmath>
#include <exception>
#include <filesystem>
#include <iostream>

#include "app/commands.h"
#include "app/scene_session.h"
#include "app/window_run.h"
#include "engine/app/sdl/window_session.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace tessaro::app {
namespace {

constexpr int kBadInput = 2;
constexpr int kFailed = 1;
// Edges are smoothed with this many samples per pixel.
constexpr int kSamples = 4;

// What is wrong with the options, or an empty text.
std::string OptionsProblem(const WindowOptions& options) {
  if (options.frames < 0) return "--frames must not be negative";
  if (!std::isfinite(options.dt) || options.dt <= 0.0f || options.dt > 1.0f) {
    return "--dt must be a frame length above 0 and at most 1 second";
  }
  if (options.width < 16 || options.height < 16 || options.width > 8192 || options.height > 8192) {
    return "--width and --height must be between 16 and 8192";
  }
  if (options.screenshot.empty()) return {};
  const std::filesystem::path picture(options.screenshot);
  if (picture.extension() != ".png") return "--screenshot must name a .png file";
  const std::filesystem::path folder = picture.parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder)) {
    return "--screenshot: " + folder.string() + " is not a folder";
  }
  return {};
}

// Frames of a fixed length when they are counted or pictured, so that runs repeat exactly;
// otherwise as long as they really take.
engine::WindowRun RunOf(const WindowOptions& options) {
  const bool fixed = options.frames > 0 || !options.screenshot.empty();
  const int frames = options.frames > 0 ? options.frames : (options.screenshot.empty() ? 0 : 1);
  return {frames, fixed ? options.dt : 0.0f, options.screenshot};
}

}  // namespace

int RunWindow(const WindowOptions& options) {
  return RunInWindow(options, {});
}

int RunInWindow(const WindowOptions& options, const std::function<void(SceneSession&)>& prepare) {
  if (const std::string problem = OptionsProblem(options); !problem.empty()) {
    std::cerr << "error: " << problem << "\n";
    return kBadInput;
  }
  std::string problem;
  const std::optional<std::filesystem::path> folder =
      SceneSession::FindScenesFolder(options.scenes, problem);
  if (!folder) {
    std::cerr << "error: " << problem << "\n";
    return kBadInput;
  }
  auto window = engine::WindowSession::Open({"Tessaro", options.width, options.height}, *folder,
                                            kSamples, problem);
  if (!window) {
    std::cerr << "error: " << problem << "\n";
    return kFailed;
  }
  SceneSession session(*folder, engine::Time::Shared());
  session.AddSetupStep([&window](engine::Scene& scene) { window->Prepare(scene); });
  if (prepare) prepare(session);
  try {
    if (auto loadProblem = session.Load(options.scene)) {
      std::cerr << "error: " << *loadProblem << "\n";
      return kBadInput;
    }
    if (!window->Run(session.loop(), RunOf(options), problem)) {
      std::cerr << "error: " << problem << "\n";
      return kFailed;
    }
  } catch (const std::exception& error) {
    std::cerr << "error: scene \"" << session.scenes().GetActiveSceneName()
              << "\" stopped: " << error.what() << "\n";
    return kFailed;
  }
  return 0;
}

}  // namespace tessaro::app

#include <climits>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/scene_command.h"
#include "core/command_status.h"
#include "core/quoted.h"
#include "engine/audio/audio_service.h"
#include "engine/notify/desktop_notifications.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/sdl_audio.h"
#include "engine/window/window_session.h"
#include "session/data_folder.h"
#include "session/scene_session.h"
#include "session/sides.h"

namespace tessaro::app {
namespace {

// Edges are smoothed with this many samples per pixel.
constexpr int kSamples = 4;

// What is wrong with the options, or an empty text.
std::string OptionsProblem(const WindowOptions& options) {
  if (std::string frames = FramesProblem(options.frames, options.dt); !frames.empty()) {
    return frames;
  }
  if (options.width < 16 || options.height < 16 || options.width > 8192 || options.height > 8192) {
    return "--width and --height must be between 16 and 8192";
  }
  if (options.screenshot.empty()) return {};
  const std::filesystem::path picture(options.screenshot);
  if (picture.extension() != ".png") return "--screenshot must name a .png file";
  if (picture.filename().string().size() > NAME_MAX) {
    return "--screenshot: the file name is longer than " + std::to_string(NAME_MAX) + " bytes";
  }
  const std::filesystem::path folder = picture.parent_path();
  std::error_code unchecked;
  if (!folder.empty() && !std::filesystem::is_directory(folder, unchecked)) {
    return "--screenshot: " + Escaped(folder.string(), kShownPathLength) + " is not a folder" +
           (unchecked ? " (" + unchecked.message() + ")" : "");
  }
  return {};
}

// Counted or pictured frames have a fixed length and the launch seed 0, so that runs repeat
// exactly; other frames are as long as they really take.
bool Counted(const WindowOptions& options) {
  return options.frames > 0 || !options.screenshot.empty();
}

engine::WindowRun RunOf(const WindowOptions& options) {
  const int frames = options.frames > 0 ? options.frames : (options.screenshot.empty() ? 0 : 1);
  return {frames, Counted(options) ? options.dt : 0.0f, options.screenshot};
}

// The launch's seed: the chosen one, else 0 for counted frames, else one drawn from entropy and
// logged, so that the match can be played again.
std::uint32_t SeedOf(const WindowOptions& options) {
  if (options.seed) return *options.seed;
  if (Counted(options)) return 0;
  const std::uint32_t seed = EntropySeed();
  const std::string text = std::to_string(seed);
  engine::Log::Shared().Info("launch seed " + text + " (--seed " + text + " repeats it)");
  return seed;
}

// The sound device for the length of a run, where there is one; silence again once it ends (the
// device closes before the window does).
class HeardSounds {
 public:
  explicit HeardSounds(const std::filesystem::path& scenesFolder) {
    engine::AudioService::SetShared(engine::SdlAudio::Open(scenesFolder, engine::Log::Shared()));
  }
  ~HeardSounds() { engine::AudioService::SetShared(std::make_shared<engine::SilentAudio>()); }
  HeardSounds(const HeardSounds&) = delete;
  HeardSounds& operator=(const HeardSounds&) = delete;
};

}  // namespace

int RunWindow(const WindowOptions& options) {
  return RunInWindow(options, {});
}

int RunInWindow(const WindowOptions& options, const std::function<void(SceneSession&)>& prepare) {
  if (const std::string problem = OptionsProblem(options); !problem.empty()) {
    return TellError(problem, kBadInput);
  }
  const std::optional<std::filesystem::path> folder = ChosenScenesFolder(options.scenes);
  if (!folder) return kBadInput;
  std::string problem;
  // A picture is made even where no display answers; a window meant to be seen is not opened
  // where it could not be.
  const engine::WindowSettings settings{.title = "Tessaro",
                                        .width = options.width,
                                        .height = options.height,
                                        .offscreenFallback = !options.screenshot.empty()};
  auto window = engine::WindowSession::Open(settings, *folder, kSamples, problem);
  if (!window) return TellError(problem, kBadInput);
  // Reminders are left on the desktop and sounds heard only by a window meant for a person, never
  // by counted runs.
  std::optional<HeardSounds> sounds;
  if (!Counted(options)) {
    engine::NotificationService::SetShared(
        std::make_shared<engine::DesktopNotifications>(IconsFolder()));
    sounds.emplace(*folder);
  }
  SceneSession session(*folder, engine::Time::Shared());
  session.AddSetupStep([&window](engine::Scene& scene) { window->Prepare(scene); });
  session.AddSetupStep(
      [seed = SeedOf(options)](engine::Scene& scene) { UseLaunchSeed(scene, seed); });
  if (prepare) prepare(session);
  try {
    if (auto loadProblem = session.Load(options.scene)) return TellError(*loadProblem, kBadInput);
    if (!window->Run(session.loop(), RunOf(options), problem)) return TellError(problem, kFailed);
  } catch (const std::exception& error) {
    return TellSceneStopped(session.scenes().GetActiveSceneName(), error);
  }
  return 0;
}

}  // namespace tessaro::app

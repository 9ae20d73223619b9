/*
 * Opens the window with its renderer, points the engine's shared input, GUI and application
 * services at them, and drives the frame loop. Each turn of Run takes in events, passes the
 * window's size to the shared Screen, draws and swaps, then waits as long as the pacer asks.
 * Events come before drawing so that the scene's frame works with the newest input. Settings also
 * flow the other way: what the game writes to Screen is applied to the window on the next turn.
 */
#include "engine/window/window_session.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/ui/gui.h"
#include "engine/ui/recording_ui.h"
#include "engine/window/font_atlas.h"
#include "engine/window/sdl_browser.h"

namespace tessaro::engine {
namespace {

// A frame that really took longer (a stall, a breakpoint) counts as this long.
constexpr float kLongestFrame = 0.25f;

// Counter ticks differ in length between platforms, hence the division by ticks per second. The
// subtraction is unsigned, so `to` must not be earlier than `from`.
double Seconds(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Swaps timed at the start of a window, to tell whether they wait for the display.
constexpr std::int64_t kSwapsWatched = 60;

// Moves `last` on to now, so that successive calls measure intervals without gaps. The cap touches
// just the result: after a stall of 3 s the frame gets 0.25 s, and the rest is dropped rather than
// caught up.
float SecondsSince(Uint64& last) {
  const Uint64 now = SDL_GetPerformanceCounter();
  const auto seconds = static_cast<float>(Seconds(last, now));
  last = now;
  return std::min(seconds, kLongestFrame);
}

}  // namespace

std::unique_ptr<WindowSession> WindowSession::Open(const WindowSettings& settings,
                                                   const std::filesystem::path& scenesFolder,
                                                   int samples, std::string& problem) {
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings, problem);
  if (!window) return nullptr;
  // The renderer needs the window's OpenGL context, so the window is opened first; if this step
  // fails, the window is released on return.
  std::unique_ptr<GlRenderer> renderer =
      GlRenderer::Create(scenesFolder, DefaultFontFile(), Log::Shared(), problem);
  if (!renderer) return nullptr;
  return std::unique_ptr<WindowSession>(
      new WindowSession(std::move(window), std::move(renderer), samples));
}

// Members are built in the order of their declaration, so window_ is set before ui_ asks for its
// handle and context, and it is destroyed after the renderer, the target and this session's hold
// on the GUI.
WindowSession::WindowSession(std::unique_ptr<SdlWindow> window,
                             std::unique_ptr<GlRenderer> renderer, int samples)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      target_(AffordableSamples(samples)),
      ui_(std::make_shared<ImGuiUi>(window_->handle(), window_->context())),
      input_(std::make_shared<SdlInput>()) {
  Input::Shared().SetSource(input_);
  Gui::Shared().SetBackend(ui_);
  Application::Shared().SetBrowser(std::make_shared<SdlBrowser>());
  Application::Shared().SetClipboard(
      [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
  // Gives Screen the real size before any frame is run.
  FollowScreen();
}

WindowSession::~WindowSession() {
  // The shared services outlive the window: they go back to what works without it.
  Gui::Shared().SetBackend(std::make_shared<RecordingUi>());
  Input::Shared().SetSource(nullptr);
  Application::Shared().SetClipboard({});
  SDL_EnableScreenSaver();
}

void WindowSession::Prepare(Scene& scene) {
  scene.SetRenderer(renderer_->ForScene());
}

bool WindowSession::Run(FrameLoop& loop, const WindowRun& run, std::string& problem) {
  FramePacer pacer(run.fps, run.restWhenLeft ? kRestingCores : 0.0);
  const Uint64 first = SDL_GetPerformanceCounter();
  Uint64 last = first;
  int drawn = 0;
  while ((run.frames == 0 || drawn < run.frames) && !Application::Shared().quitRequested()) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double cpuAtStart = run.restWhenLeft ? DrawingCpuSeconds() : 0.0;
    // A closed window ends the run before another frame is drawn, so `drawn` counts finished
    // frames.
    if (!PumpEvents()) break;
    FollowScreen();
    const float measured = SecondsSince(last);
    DrawFrame(loop, run.fixedDeltaTime > 0.0f ? run.fixedDeltaTime : measured);
    ++drawn;
    // True for a single frame, the 60th, when DrawFrame has just stopped collecting swap times.
    if (run.fps > 0 && drawn == kSwapsWatched) TellSwaps();
    // After an event the smooth-frames request is not even asked for, because || stops at a true
    // touched_.
    const bool stirred = touched_ || Application::Shared().TakeSmoothFramesRequest();
    const bool resting = pacer.Rests(Seconds(first, SDL_GetPerformanceCounter()), stirred);
    const double cpu = run.restWhenLeft ? DrawingCpuSeconds() - cpuAtStart : 0.0;
    Wait(pacer.WaitAfter(Seconds(start, SDL_GetPerformanceCounter()), cpu, resting), resting);
    if (run.times != nullptr && drawn > 1) {
      // Taken after the wait, so this is the whole length of the frame, not just the time spent
      // drawing.
      run.times->Add(Seconds(start, SDL_GetPerformanceCounter()));
    }
  }
  if (run.picture.empty()) return true;
  // Happens when the window closes or the app quits before the first frame; the target then has no
  // picture to write.
  if (drawn == 0) {
    problem = run.picture.string() + ": no frame was drawn";
    return false;
  }
  return WritePng(target_.Read(), run.picture, problem);
}

// The order matters: the target is bound at the current size before the scene draws, the GUI comes
// after the scene to lie on top, and the samples are resolved before the picture goes to the
// window and is swapped.
void WindowSession::DrawFrame(FrameLoop& loop, float deltaTime) {
  target_.Bind(window_->drawableSize());
  loop.RunFrame(deltaTime);
  ui_->Present();
  target_.Resolve();
  target_.Present();
  const Uint64 swapStart = SDL_GetPerformanceCounter();
  window_->SwapBuffers();
  if (swaps_.frames < kSwapsWatched) swaps_.Add(Seconds(swapStart, SDL_GetPerformanceCounter()));
}

void WindowSession::TellSwaps() const {
  // A swap that waits for the display lasts a good part of its refresh on average.
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_->handle());
  const int refresh =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
          ? mode.refresh_rate
          : 60;
  // At 60 Hz the limit is 0.25 / 60, about 4.2 ms: a mean swap of 10 ms counts as waiting, one of
  // 1 ms does not. An unknown refresh rate is taken as 60.
  const bool wait = window_->vsync() && swaps_.mean() > 0.25 / refresh;
  Log::Shared().Info(
      std::string("vsync ") + (window_->vsync() ? "on" : "off") +
      (wait ? ": swaps wait for the display" : ": swaps do not wait; the frame cap paces"));
}

// The timeout is cut to whole milliseconds, so 0.0337 s rests for 33 ms. Away from rest the sleep
// runs its full length, whatever input arrives.
void WindowSession::Wait(double seconds, bool resting) const {
  if (seconds <= 0.0) return;
  if (resting) {
    // The event stays queued for the next frame's PumpEvents.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
    return;
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool WindowSession::PumpEvents() {
  // Turns window points into drawable pixels: 2880 pixels across 1440 points gives 2. The lower
  // bound of 1 avoids dividing by zero when the window has no size.
  const glm::vec2 pixelsPerPoint =
      glm::vec2(window_->drawableSize()) / glm::max(glm::vec2(window_->windowSize()), 1.0f);
  const ControlAt controlAt = [this](glm::vec2 point) { return ui_->ControlAt(point); };
  bool open = true;
  touched_ = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    touched_ = true;
    // The loop goes on after a quit, so the rest of the queue is still handed out.
    if (event.type == SDL_QUIT) open = false;
    ui_->Handle(event);
    input_->Handle(event, pixelsPerPoint, controlAt);
  }
  // A changed reading does not set touched_, so the sensor alone does not count as the player
  // stirring.
  if (const std::optional<glm::vec3> reading = accelerometer_.ChangedReading()) {
    input_->Add(AccelerationMeasured{*reading});
  }
  return open;
}

// The size is read before a switch of full screen, so the new size reaches Screen on a later call.
// appliedSleepTimeout_ starts empty and equals no setting, so the first call passes the sleep
// setting to SDL in any case.
void WindowSession::FollowScreen() {
  Screen& screen = Screen::Shared();
  const glm::ivec2 size = window_->drawableSize();
  screen.width = size.x;
  screen.height = size.y;
  if (screen.fullScreen != appliedFullScreen_) {
    appliedFullScreen_ = screen.fullScreen;
    SDL_SetWindowFullscreen(window_->handle(),
                            screen.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  if (screen.sleepTimeout == appliedSleepTimeout_) return;
  appliedSleepTimeout_ = screen.sleepTimeout;
  if (screen.sleepTimeout == SleepTimeout::NeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace tessaro::engine

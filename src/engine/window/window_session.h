#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/window/accelerometer.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/frame_target.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/imgui_ui.h"
#include "engine/window/sdl_input.h"
#include "engine/window/sdl_window.h"

namespace tessaro::engine {

class FrameLoop;
class Scene;

// How long a run in the window lasts.
struct WindowRun {
  int frames = 0;               // frames to draw; 0: until the window closes or the app quits
  float fixedDeltaTime = 0.0f;  // the length of every frame in seconds; 0: the time it really took
  std::filesystem::path picture;  // where the last frame is written as PNG; nowhere when empty
  int fps = 0;                    // frames a second at most; 0: as fast as they are drawn
  // Whether frames slow down while the player leaves the window alone and nothing the player
  // watches moves (FramePacer::Rests), drawing on at most kRestingCores of the processor.
  bool restWhenLeft = false;
  FrameTimes* times = nullptr;  // each frame's length after the first is added here, when given
};

// The game in a window: while a session is open, the shared input reads the window's mouse,
// touches, keys and accelerometer, the shared GUI draws with Dear ImGui, web addresses open
// through SDL, and scenes prepared by the session are drawn with OpenGL.
class WindowSession {
 public:
  // The processor drawing may take at rest.
  static constexpr double kRestingCores = 0.3;

  // `samples` per pixel smooth the edges (1: none) where the graphics card affords them. Fails,
  // saying why, when the window or its OpenGL 3.3 context cannot be had.
  static std::unique_ptr<WindowSession> Open(const WindowSettings& settings,
                                             const std::filesystem::path& scenesFolder, int samples,
                                             std::string& problem);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // Gives a scene the window's renderer (a scene setup step of the scene manager).
  void Prepare(Scene& scene);
  // Runs frames of the loop's active scene in the window. Fails, saying why, when the picture
  // cannot be written.
  bool Run(FrameLoop& loop, const WindowRun& run, std::string& problem);
  const GlRenderer& renderer() const { return *renderer_; }

 private:
  WindowSession(std::unique_ptr<SdlWindow> window, std::unique_ptr<GlRenderer> renderer,
                int samples);

  // Hands the window's events on; false once the window was closed.
  bool PumpEvents();
  // Tells the display's size and sleep setting to the window and back.
  void FollowScreen();
  void DrawFrame(FrameLoop& loop, float deltaTime);
  // Logs whether vsync took and whether swaps wait for the display.
  void TellSwaps() const;
  // Waits `seconds` before the next frame; at rest, input ends the wait.
  void Wait(double seconds, bool resting) const;

  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  FrameTarget target_;
  std::shared_ptr<ImGuiUi> ui_;
  std::shared_ptr<SdlInput> input_;
  Accelerometer accelerometer_;
  std::optional<int> appliedSleepTimeout_;  // the Screen setting last passed to SDL
  bool appliedFullScreen_ = false;
  bool touched_ = false;  // whether the last PumpEvents had an event
  FrameTimes swaps_;      // the first swaps' lengths
};

}  // namespace tessaro::engine

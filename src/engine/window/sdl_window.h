#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace tessaro::engine {

struct WindowSettings {
  std::string title = "Tessaro";
  int width = 1280;  // in the desktop's points; the drawable may have more pixels (high DPI)
  int height = 720;
  bool visible = true;
  bool vsync = true;
  // Whether SDL's offscreen driver may stand in when no display answers: right for a window drawn
  // for its picture, wrong for one meant to be seen, which would then draw for nobody.
  bool offscreenFallback = false;
};

// Whether the environment names a display to show windows on (DISPLAY or WAYLAND_DISPLAY).
bool HasDisplay();

// An SDL window with an OpenGL 3.3 core context, current on the calling thread. Without a
// display SDL's offscreen driver still gives a real context; with one, only its desktop drivers
// are tried (and the offscreen driver after them if `offscreenFallback`).
class SdlWindow {
 public:
  // Fails, saying why in `problem`, when SDL, the window or the context cannot be set up.
  static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& problem);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  SDL_GLContext context() const { return context_; }
  // The size in pixels of what is drawn, and in the desktop's points (mouse coordinates).
  glm::ivec2 drawableSize() const;
  glm::ivec2 windowSize() const;
  void SwapBuffers() const { SDL_GL_SwapWindow(window_); }
  // Whether the driver took the request to swap in step with the display (it may still not wait).
  bool vsync() const { return vsync_; }

 private:
  // Mesa keeps blocks of its own from the context's first use to the end of the program and
  // unloads the code that made them, so the leak checker of sanitizer builds cannot tell them from
  // the game's. Allocations are left out of its count while a window is open.
  struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations();
    ~DriverAllocations();
#endif
  };

  SdlWindow(SDL_Window* window, SDL_GLContext context)
      : window_(window), context_(context), vsync_(SDL_GL_GetSwapInterval() != 0) {}

  DriverAllocations uncounted_;
  SDL_Window* window_;
  SDL_GLContext context_;
  bool vsync_;
};

}  // namespace tessaro::engine

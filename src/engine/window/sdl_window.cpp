#include "engine/window/sdl_window.h"

#include <epoxy/gl.h>

#include <cstdlib>

#include "core/quoted.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tessaro::engine {
namespace {

void AskForCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

std::string Failure(const char* what) {
  return std::string(what) + ": " + SDL_GetError();
}

// A kind of desktop, the variable naming its display and SDL's driver for it.
struct Desktop {
  const char* variable;
  const char* driver;
};

// In the order SDL tries them by itself.
constexpr Desktop kDesktops[] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};

// The display the environment names for the desktop, or nullptr.
const char* DisplayOf(const Desktop& desktop) {
  const char* value = std::getenv(desktop.variable);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// The displays named, as `DISPLAY=":0"`; empty without any.
std::string DisplaysNamed() {
  std::string named;
  for (const Desktop& desktop : kDesktops) {
    if (const char* display = DisplayOf(desktop)) {
      named += (named.empty() ? "" : ", ") + std::string(desktop.variable) + "=" + Quoted(display);
    }
  }
  return named;
}

// The desktop drivers of the displays named, and the offscreen driver when none is named or where
// it may stand in. Left to itself SDL tries every driver in turn, warning for each desktop it
// cannot reach, and ends with the offscreen one: a window meant to be seen would draw for nobody. A
// driver the player chose with SDL_VIDEODRIVER still wins.
void ChooseVideoDrivers(bool offscreenFallback) {
  std::string drivers;
  for (const Desktop& desktop : kDesktops) {
    if (DisplayOf(desktop) != nullptr) drivers += std::string(desktop.driver) + ",";
  }
  if (drivers.empty() || offscreenFallback) {
    drivers += "offscreen";
  } else {
    drivers.pop_back();
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
}

// Why SDL's video could not start; with a display named, most often no server there.
std::string VideoFailure() {
  const std::string displays = DisplaysNamed();
  if (displays.empty()) return Failure("cannot start SDL's video");
  return "cannot open a window: no display answers at " + displays + " (" + SDL_GetError() + ")";
}

}  // namespace

bool HasDisplay() {
  return !DisplaysNamed().empty();
}

#if defined(__SANITIZE_ADDRESS__)
SdlWindow::DriverAllocations::DriverAllocations() {
  __lsan_disable();
}
SdlWindow::DriverAllocations::~DriverAllocations() {
  __lsan_enable();
}
#endif

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& problem) {
  [[maybe_unused]] const DriverAllocations whileOpening;
  ChooseVideoDrivers(settings.offscreenFallback);
  // A finger on a touch screen acts as the left mouse button, which is what the game reads.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = VideoFailure();
    return nullptr;
  }
  AskForCoreContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings.width, settings.height, flags);
  if (window == nullptr) {
    problem = Failure("cannot open a window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr || epoxy_gl_version() < 33) {
    problem = context == nullptr ? Failure("cannot create an OpenGL 3.3 context")
                                 : "OpenGL 3.3 is not available";
    if (context != nullptr) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Late vsync where the driver offers it, else plain vsync; without either the loop still runs.
  if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!settings.vsync) SDL_GL_SetSwapInterval(0);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 SdlWindow::windowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

}  // namespace tessaro::engine

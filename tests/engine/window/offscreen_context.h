#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/window/sdl_window.h"

namespace tessaro::engine {

// An OpenGL context in a hidden window of SDL's offscreen driver, so that the tests need neither
// a display nor a graphics card (Mesa draws in software).
inline std::unique_ptr<SdlWindow> OpenOffscreenContext(std::string& problem) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  return SdlWindow::Open({"test", 320, 240, /*visible=*/false, /*vsync=*/false}, problem);
}

}  // namespace tessaro::engine

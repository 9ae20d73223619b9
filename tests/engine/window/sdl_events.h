#pragma once

#include <SDL.h>

namespace tessaro::engine {

// SDL's pointer events as the window's event loop gets them, in the desktop's points.
inline SDL_Event Motion(int x, int y, int dx, int dy) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.xrel = dx;
  event.motion.yrel = dy;
  return event;
}

inline SDL_Event Click(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

}  // namespace tessaro::engine

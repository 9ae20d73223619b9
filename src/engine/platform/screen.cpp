/*
 * Holds the one shared Screen, created on first use.
 */
#include "engine/platform/screen.h"

namespace tessaro::engine {

Screen& Screen::Shared() {
  static Screen screen;
  return screen;
}

}  // namespace tessaro::engine

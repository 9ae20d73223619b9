#pragma once

namespace tessaro::engine {

// A rectangle on the screen, in pixels, with the origin at the top left and y growing downwards.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool operator==(const Rect&) const = default;

  template <class Visit>
  void Fields(Visit& v) {
    v("x", x);
    v("y", y);
    v("width", width);
    v("height", height);
  }
};

}  // namespace tessaro::engine

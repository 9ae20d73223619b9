/*
 * Runs a painter once per pixel into a row-by-row buffer, which the PNG encoder then reads.
 */
#include "textures/picture.h"

#include <algorithm>

namespace tessaro::textures {

Colour Mix(const Colour& a, const Colour& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Picture::Picture(int width, int height, const std::function<Colour(Place)>& painter)
    : width_(width), height_(height) {
  pixels_.reserve(static_cast<std::size_t>(width) * height);
  // Rows go outermost because At() finds a pixel at y * width + x.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // At width 4, x runs 0.125, 0.375, 0.625, 0.875, so painters don't see exactly 0 or 1.
      pixels_.push_back(painter({(x + 0.5) / width, (y + 0.5) / height}));
    }
  }
}

std::string Picture::Png() const {
  return tools::PngFile(width_, height_, pixels_);
}

}  // namespace tessaro::textures

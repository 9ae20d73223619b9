#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generated/colour.h"

namespace tessaro::textures {

using tools::Colour;
using tools::Hex;
// From `a` at t = 0 to `b` at t = 1, alpha included.
Colour Mix(const Colour& a, const Colour& b, double t);

// A place on a picture: x across from the left, y down from the top, both 0..1.
struct Place {
  double x = 0.0;
  double y = 0.0;
};

// A rectangular picture whose every pixel is the colour a painter gives for the pixel's centre.
// Painters use only + - * / and square roots, so the same painter gives the same bytes on every
// run and every build.
class Picture {
 public:
  Picture(int width, int height, const std::function<Colour(Place)>& painter);

  int width() const { return width_; }
  int height() const { return height_; }
  // The width of one pixel in the picture's 0..1 places.
  double pixel() const { return 1.0 / width_; }
  Colour At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  std::string Png() const;

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

}  // namespace tessaro::textures

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaro::tools {

// A colour with straight (not premultiplied) alpha, every channel in 0..1.
struct Colour {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  double a = 1.0;
};

Colour Hex(std::uint32_t rgb, double alpha = 1.0);  // 0xRRGGBB

// A PNG file of `width` x `height` colours, row by row from the top; a fully transparent pixel
// keeps no colour under it.
std::string PngFile(int width, int height, const std::vector<Colour>& pixels);

}  // namespace tessaro::tools

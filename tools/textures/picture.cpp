#include "textures/picture.h"

#include <algorithm>

#include "generated/generated_files.h"

namespace tessaro::textures {
namespace {

std::uint8_t Byte(double channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0, 1.0) * 255.0 + 0.5);
}

}  // namespace

Colour Hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Colour Mix(const Colour& a, const Colour& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Picture::Picture(int width, int height, const std::function<Colour(Place)>& painter)
    : width_(width), height_(height) {
  pixels_.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels_.push_back(painter({(x + 0.5) / width, (y + 0.5) / height}));
    }
  }
}

std::string Picture::Png() const {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(pixels_.size() * 4);
  for (const Colour& pixel : pixels_) {
    const bool clear = Byte(pixel.a) == 0;  // no colour under a fully transparent pixel
    rgba.insert(rgba.end(),
                {clear ? std::uint8_t{0} : Byte(pixel.r), clear ? std::uint8_t{0} : Byte(pixel.g),
                 clear ? std::uint8_t{0} : Byte(pixel.b), Byte(pixel.a)});
  }
  return tools::PngFile(width_, height_, rgba);
}

}  // namespace tessaro::textures

/*
 * Turns colours with channels in 0..1 into 8-bit RGBA pixels and hands them to the byte version of
 * PngFile, which does the encoding.
 */
#include "generated/colour.h"

#include <algorithm>

#include "generated/generated_files.h"

namespace tessaro::tools {
namespace {

// Clamping comes first so that nothing overflows the byte; adding 0.5 makes the cut round to
// nearest, so 0.5 gives 128.
std::uint8_t Byte(double channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0, 1.0) * 255.0 + 0.5);
}

}  // namespace

Colour Hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

std::string PngFile(int width, int height, const std::vector<Colour>& pixels) {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(pixels.size() * 4);
  for (const Colour& pixel : pixels) {
    // Judged after rounding, so an alpha of 0.001 counts as clear too.
    const bool clear = Byte(pixel.a) == 0;
    rgba.insert(rgba.end(),
                {clear ? std::uint8_t{0} : Byte(pixel.r), clear ? std::uint8_t{0} : Byte(pixel.g),
                 clear ? std::uint8_t{0} : Byte(pixel.b), Byte(pixel.a)});
  }
  return PngFile(width, height, rgba);
}

}  // namespace tessaro::tools

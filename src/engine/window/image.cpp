/*
 * Keeps RGBA pictures as one packed byte array and reads and writes them through stb. ReadImage
 * asks for four channels whatever the file holds, so the pixel methods and WritePng can all count
 * on kChannels bytes per pixel and rows without padding.
 */
#include "engine/window/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/quoted.h"

namespace tessaro::engine {
namespace {

constexpr int kChannels = 4;

}  // namespace

Image::Image(int imageWidth, int imageHeight)
    : width(imageWidth),
      height(imageHeight),
      pixels(static_cast<std::size_t>(imageWidth) * imageHeight * kChannels, 0) {}

// The caller keeps x below width and y below height, neither negative. With width 10, pixel (3, 2)
// starts at byte (2 * 10 + 3) * 4 = 92.
glm::u8vec4 Image::At(int x, int y) const {
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, glm::u8vec4 rgba) {
  std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
  p[0] = rgba.r;
  p[1] = rgba.g;
  p[2] = rgba.b;
  p[3] = rgba.a;
}

void Image::FlipRows() {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
  // Swaps rows from the outside in: of 5 rows, 0 trades with 4 and 1 with 3, while 2 stays. With
  // height 0, bottom starts at -1 and nothing runs.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.begin() + top * rowBytes, pixels.begin() + (top + 1) * rowBytes,
                     pixels.begin() + bottom * rowBytes);
  }
}

bool Image::HasTransparency() const {
  // Index 3 is the first pixel's alpha; an empty picture counts as opaque.
  for (std::size_t i = 3; i < pixels.size(); i += kChannels) {
    if (pixels[i] != 255) return true;
  }
  return false;
}

std::optional<Image> ReadImage(const std::filesystem::path& file, std::string& problem) {
  int width = 0;
  int height = 0;
  int channelsInFile = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> data(
      stbi_load(file.c_str(), &width, &height, &channelsInFile, kChannels), stbi_image_free);
  if (!data) {
    problem = Escaped(file.string(), kShownPathLength) + ": cannot read the picture (" +
              stbi_failure_reason() + ")";
    return std::nullopt;
  }
  Image image(width, height);
  // The sizes match because stb returns width * height * 4 bytes here, even when channelsInFile is
  // 3.
  std::memcpy(image.pixels.data(), data.get(), image.pixels.size());
  return image;
}

bool WritePng(const Image& image, const std::filesystem::path& file, std::string& problem) {
  if (image.width <= 0 || image.height <= 0) {
    problem = Escaped(file.string(), kShownPathLength) + ": the picture is empty";
    return false;
  }
  if (stbi_write_png(file.c_str(), image.width, image.height, kChannels, image.pixels.data(),
                     image.width * kChannels) == 0) {
    problem = Escaped(file.string(), kShownPathLength) + ": cannot write the picture";
    return false;
  }
  return true;
}

}  // namespace tessaro::engine

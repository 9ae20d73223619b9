#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::engine {

// An RGBA picture with 8 bits per channel, its rows from the top down.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  Image() = default;
  Image(int imageWidth, int imageHeight);

  glm::u8vec4 At(int x, int y) const;
  void Set(int x, int y, glm::u8vec4 rgba);
  // Turns the picture upside down (OpenGL keeps its rows from the bottom up).
  void FlipRows();
  // True when some pixel is not fully opaque.
  bool HasTransparency() const;
};

// Reads a PNG (or another picture format that stb_image knows). On failure gives nothing and
// says why in `problem`.
std::optional<Image> ReadImage(const std::filesystem::path& file, std::string& problem);

// Writes a PNG. On failure returns false and says why in `problem`.
bool WritePng(const Image& image, const std::filesystem::path& file, std::string& problem);

}  // namespace tessaro::engine

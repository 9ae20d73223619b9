#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::engine {

// Where one character lies in the atlas and where it stands relative to the pen, in pixels of the
// baked size (y grows downwards, the pen on the baseline).
struct Glyph {
  glm::vec2 atlasMin{0.0f};
  glm::vec2 atlasMax{0.0f};
  glm::vec2 offsetMin{0.0f};
  glm::vec2 offsetMax{0.0f};
  float advance = 0.0f;
  bool visible = false;  // false for white space, which moves the pen and draws nothing
};

// The printable characters of Latin-1 (space to ÿ) of a TrueType font, drawn once into a square
// coverage map for text in the 3D scene.
class FontAtlas {
 public:
  static constexpr char32_t kFirst = 32;
  static constexpr char32_t kLast = 255;
  static constexpr char32_t kReplacement = U'?';

  // Bakes the font in `fontFile`; on failure gives nothing and says why in `problem`.
  static std::optional<FontAtlas> Bake(const std::filesystem::path& fontFile, std::string& problem);

  int side() const { return side_; }
  // One byte of coverage per pixel, rows from the top down.
  const std::vector<std::uint8_t>& coverage() const { return coverage_; }
  // Baseline to baseline, and baseline to the tops of the tallest letters, in pixels.
  float lineHeight() const { return lineHeight_; }
  float ascent() const { return ascent_; }
  // The glyph of a character; characters the atlas lacks show as a question mark.
  const Glyph& GlyphOf(char32_t character) const;

 private:
  int side_ = 0;
  std::vector<std::uint8_t> coverage_;
  std::vector<Glyph> glyphs_;
  float lineHeight_ = 0.0f;
  float ascent_ = 0.0f;
};

// The system's sans-serif font (package fonts-dejavu-core).
std::filesystem::path DefaultFontFile();

}  // namespace tessaro::engine

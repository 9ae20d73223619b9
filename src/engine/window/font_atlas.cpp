/*
 * Bakes a font's characters into one coverage texture and answers where each one lies. Bake reads
 * the file, packs the whole range in one go, then records a Glyph for each character in character
 * order, which is what lets GlyphOf find one by subtraction.
 */
#include "engine/window/font_atlas.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace tessaro::engine {
namespace {

constexpr int kSide = 2048;
constexpr float kPixelHeight = 64.0f;
constexpr int kPadding = 2;
constexpr int kCount = static_cast<int>(FontAtlas::kLast - FontAtlas::kFirst + 1);

std::optional<std::vector<unsigned char>> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

Glyph ToGlyph(const stbtt_fontinfo& info, char32_t character, const stbtt_packedchar& packed) {
  // Index 0 means that the font lacks the character. It is marked invisible like white space but
  // keeps its packed advance.
  const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(character));
  return Glyph{{packed.x0, packed.y0},
               {packed.x1, packed.y1},
               {packed.xoff, packed.yoff},
               {packed.xoff2, packed.yoff2},
               packed.xadvance,
               index != 0 && !stbtt_IsGlyphEmpty(&info, index)};
}

}  // namespace

std::optional<FontAtlas> FontAtlas::Bake(const std::filesystem::path& fontFile,
                                         std::string& problem) {
  // The font info points into these bytes, so they must live until the last stbtt call below.
  const auto bytes = ReadBytes(fontFile);
  stbtt_fontinfo info;
  if (!bytes || bytes->empty() || !stbtt_InitFont(&info, bytes->data(), 0)) {
    problem = fontFile.string() + ": not a readable TrueType font";
    return std::nullopt;
  }
  FontAtlas atlas;
  atlas.side_ = kSide;
  atlas.coverage_.assign(static_cast<std::size_t>(kSide) * kSide, 0);
  std::vector<stbtt_packedchar> packed(kCount);
  stbtt_pack_context context;
  stbtt_PackBegin(&context, atlas.coverage_.data(), kSide, kSide, 0, kPadding, nullptr);
  // Twice the resolution each way makes a glyph's atlas rectangle about twice as large as its
  // offsets, which stay in pixels of the baked size: 20 pixels wide by the offsets is about 40 in
  // the atlas.
  stbtt_PackSetOversampling(&context, 2, 2);
  const int fitted = stbtt_PackFontRange(&context, bytes->data(), 0, kPixelHeight,
                                         static_cast<int>(kFirst), kCount, packed.data());
  stbtt_PackEnd(&context);
  if (!fitted) {
    problem = fontFile.string() + ": the font's characters do not fit into the atlas";
    return std::nullopt;
  }
  for (int i = 0; i < kCount; ++i) {
    atlas.glyphs_.push_back(ToGlyph(info, kFirst + static_cast<char32_t>(i), packed[i]));
  }

  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  const float scale = stbtt_ScaleForPixelHeight(&info, kPixelHeight);
  atlas.ascent_ = static_cast<float>(ascent) * scale;
  // The descent is negative below the baseline, so subtracting it adds its depth. The scale makes
  // ascent minus descent 64 pixels, and the line gap comes on top.
  atlas.lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;
  return atlas;
}

const Glyph& FontAtlas::GlyphOf(char32_t character) const {
  // Replaced before indexing, so the index stays within the 224 glyphs: é (233) is at 201, while €
  // lies beyond 255 and becomes the question mark at 31.
  if (character < kFirst || character > kLast) character = kReplacement;
  return glyphs_[character - kFirst];
}

std::filesystem::path DefaultFontFile() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace tessaro::engine

/*
 * Turns UTF-8 text into a mesh of textured quads, one per visible glyph, centred on the origin in
 * the z = 0 plane. TextGeometry decodes the text, splits it into lines and walks a pen along each,
 * working in atlas pixels; AddGlyph scales the result to the wanted line height. Malformed bytes
 * become replacement characters, so decoding never fails.
 */
#include "engine/window/text_layout.h"

#include <vector>

namespace tessaro::engine {
namespace {

// The length of the sequence that a lead byte starts, or 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

std::vector<std::u32string> SplitLines(const std::u32string& text) {
  // Starts with one line, so empty text still has a line and "a\n" has two.
  std::vector<std::u32string> lines(1);
  for (const char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
    } else if (c != U'\r') {
      lines.back() += c;
    }
  }
  return lines;
}

float LineWidth(const FontAtlas& atlas, const std::u32string& line) {
  float width = 0.0f;
  for (const char32_t c : line) width += atlas.GlyphOf(c).advance;
  return width;
}

void AddGlyph(MeshGeometry& mesh, const Glyph& glyph, glm::vec2 pen, float scale, float side) {
  // Only the quad is skipped; the caller still advances the pen, so spaces keep their width.
  if (!glyph.visible) return;
  // The atlas measures y downwards; the mesh measures it upwards.
  const float left = (pen.x + glyph.offsetMin.x) * scale;
  const float right = (pen.x + glyph.offsetMax.x) * scale;
  const float top = (pen.y - glyph.offsetMin.y) * scale;
  const float bottom = (pen.y - glyph.offsetMax.y) * scale;
  // Atlas pixels to texture coordinates; uvMin.y goes with the top edge, as the atlas counts
  // downwards.
  const glm::vec2 uvMin = glyph.atlasMin / side;
  const glm::vec2 uvMax = glyph.atlasMax / side;
  const glm::vec3 facing{0, 0, -1};
  const auto bottomLeft = mesh.AddVertex({{left, bottom, 0}, facing, {uvMin.x, uvMax.y}});
  const auto topLeft = mesh.AddVertex({{left, top, 0}, facing, {uvMin.x, uvMin.y}});
  const auto topRight = mesh.AddVertex({{right, top, 0}, facing, {uvMax.x, uvMin.y}});
  const auto bottomRight = mesh.AddVertex({{right, bottom, 0}, facing, {uvMax.x, uvMax.y}});
  mesh.AddQuad(bottomLeft, topLeft, topRight, bottomRight);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    bool wellFormed = length > 0 && i + length <= text.size();
    // The mask drops the length marker: for C3 A9 it is 0x1F, leaving 3, and (3 << 6) | 0x29 gives
    // U+00E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; wellFormed && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      wellFormed = IsContinuation(next);
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong three-byte forms, surrogates and code points past U+10FFFF are malformed too.
    wellFormed = wellFormed && !(length == 3 && code < 0x800) &&
                 !(code >= 0xD800 && code <= 0xDFFF) &&
                 !(length == 4 && (code < 0x10000 || code > 0x10FFFF));
    decoded += wellFormed ? code : FontAtlas::kReplacement;
    // A malformed lead skips one byte only, so valid text after it survives: E2 82 41 gives two
    // replacements and then "A".
    i += wellFormed ? static_cast<std::size_t>(length) : 1;
  }
  return decoded;
}

MeshGeometry TextGeometry(const FontAtlas& atlas, std::string_view text, float lineHeight) {
  MeshGeometry mesh;
  // Guards the division below.
  if (atlas.lineHeight() <= 0.0f) return mesh;
  const float scale = lineHeight / atlas.lineHeight();
  const std::vector<std::u32string> lines = SplitLines(DecodeUtf8(text));
  // Baselines in atlas pixels, upwards from the block's centre.
  const float blockHeight = atlas.lineHeight() * static_cast<float>(lines.size());
  // Puts the first line's top at the block's top: two lines of height 20 with ascent 15 get
  // baselines at 5 and -15.
  float baseline = blockHeight * 0.5f - atlas.ascent();
  for (const std::u32string& line : lines) {
    // Starting half a width to the left centres each line on its own.
    glm::vec2 pen{-LineWidth(atlas, line) * 0.5f, baseline};
    for (const char32_t c : line) {
      const Glyph& glyph = atlas.GlyphOf(c);
      AddGlyph(mesh, glyph, pen, scale, static_cast<float>(atlas.side()));
      pen.x += glyph.advance;
    }
    baseline -= atlas.lineHeight();
  }
  return mesh;
}

}  // namespace tessaro::engine

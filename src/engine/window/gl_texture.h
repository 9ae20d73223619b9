#pragma once

#include <cstdint>
#include <vector>

#include "engine/window/gl_object.h"
#include "engine/window/image.h"

namespace tessaro::engine {

// A texture in the graphics card's memory, repeated at its edges and mipmapped.
class GlTexture {
 public:
  // A colour picture; texture coordinate v = 0 is its bottom row.
  static GlTexture FromImage(const Image& image);
  // A single-channel coverage map (a font atlas), rows uploaded as given, read in the red channel.
  static GlTexture FromCoverage(int side, const std::vector<std::uint8_t>& coverage);
  // One opaque white pixel, for surfaces without a texture.
  static GlTexture White();

  void Bind(GLenum unit) const;
  // Some texel is not fully opaque, so surfaces using it are blended.
  bool transparent() const { return transparent_; }

 private:
  GlTexture() = default;
  static GlTexture Upload(GLint internalFormat, GLenum format, int width, int height,
                          const void* pixels, GLint wrap);

  GlTextureName name_;
  bool transparent_ = false;
};

}  // namespace tessaro::engine

/*
 * Creates mipmapped 2D textures from pixels in memory. Upload does the OpenGL work and leaves the
 * new texture bound on the active unit; FromImage and FromCoverage call it and then set the
 * transparency flag, and White goes through FromImage.
 */
#include "engine/window/gl_texture.h"

namespace tessaro::engine {

GlTexture GlTexture::Upload(GLint internalFormat, GLenum format, int width, int height,
                            const void* pixels, GLint wrap) {
  GlTexture texture;
  texture.name_ = GlTextureName(NewGlName(glGenTextures));
  glBindTexture(GL_TEXTURE_2D, texture.name_.id());
  // Rows come without padding. Under OpenGL's default alignment of 4, a one-channel row of 5 bytes
  // would be read as 8, skewing the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

GlTexture GlTexture::FromImage(const Image& image) {
  // The caller's image stays as it is; the copy is flipped because OpenGL takes the first row as v
  // = 0.
  Image bottomUp = image;
  bottomUp.FlipRows();
  GlTexture texture =
      Upload(GL_RGBA8, GL_RGBA, image.width, image.height, bottomUp.pixels.data(), GL_REPEAT);
  texture.transparent_ = image.HasTransparency();
  return texture;
}

GlTexture GlTexture::FromCoverage(int side, const std::vector<std::uint8_t>& coverage) {
  GlTexture texture = Upload(GL_R8, GL_RED, side, side, coverage.data(), GL_CLAMP_TO_EDGE);
  texture.transparent_ = true;
  return texture;
}

GlTexture GlTexture::White() {
  Image white(1, 1);
  white.Set(0, 0, {255, 255, 255, 255});
  return FromImage(white);
}

void GlTexture::Bind(GLenum unit) const {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, name_.id());
}

}  // namespace tessaro::engine

/*
 * Keeps a frame in textures of its own until it is copied to the window or read back as an image.
 * A frame goes through Bind, the drawing, Resolve, and then Read or Present. With one sample there
 * is no second buffer: Resolve does nothing, and FinishedFramebuffer gives the one that was drawn
 * into.
 */
#include "engine/window/frame_target.h"

#include <algorithm>
#include <glm/common.hpp>
#include <string_view>

namespace tessaro::engine {
namespace {

// A colour or depth texture; with more than one sample, a multisampled one.
void Allocate(GLuint texture, GLenum format, glm::ivec2 size, int samples) {
  if (samples > 1) {
    // Multisampled textures have no filter settings, so this branch returns before those are set.
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, format, size.x, size.y, GL_TRUE);
    return;
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  // OpenGL checks that the pixel format suits the internal format even though no pixels are
  // passed, so depth needs its own pair.
  const bool depth = format == GL_DEPTH_COMPONENT24;
  glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, depth ? GL_DEPTH_COMPONENT : GL_RGBA,
               depth ? GL_UNSIGNED_INT : GL_UNSIGNED_BYTE, nullptr);
  // These textures have no mipmaps, and the default minifying filter expects them; without this
  // the texture would be incomplete for sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

bool DrawsOnProcessor() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (name == nullptr) return false;
  const std::string_view renderer(name);
  return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

}  // namespace

int AffordableSamples(int wanted) {
  return DrawsOnProcessor() ? 1 : wanted;
}

FrameTarget::FrameTarget(int samples) : samples_(std::max(1, samples)) {}

FrameTarget::Buffers FrameTarget::Make(glm::ivec2 size, int samples) {
  Buffers buffers{GlFramebuffer(NewGlName(glGenFramebuffers)),
                  GlTextureName(NewGlName(glGenTextures)), GlTextureName(NewGlName(glGenTextures))};
  const GLenum kind = samples > 1 ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
  Allocate(buffers.color.id(), GL_RGBA8, size, samples);
  Allocate(buffers.depth.id(), GL_DEPTH_COMPONENT24, size, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, kind, buffers.color.id(), 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, kind, buffers.depth.id(), 0);
  return buffers;
}

void FrameTarget::Bind(glm::ivec2 size) {
  // A window without area, such as 0 by 0, still gets a target of one pixel, as a framebuffer
  // needs attachments with a size.
  size = glm::max(size, glm::ivec2(1));
  if (size != size_) {
    // The new buffers are made first; the move assignment then deletes the old ones.
    drawn_ = Make(size, samples_);
    resolved_ = samples_ > 1 ? Make(size, 1) : Buffers{};
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_.framebuffer.id());
  glViewport(0, 0, size_.x, size_.y);
}

void FrameTarget::Blit(GLuint from, GLuint to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // A blit is clipped by the scissor rectangle, so one left over from drawing would cut off part
  // of the frame.
  glDisable(GL_SCISSOR_TEST);
  // Source and destination are the same rectangle, which OpenGL requires when it resolves
  // multisampled buffers.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void FrameTarget::Resolve() {
  if (samples_ > 1) Blit(drawn_.framebuffer.id(), resolved_.framebuffer.id());
}

GLuint FrameTarget::FinishedFramebuffer() const {
  return samples_ > 1 ? resolved_.framebuffer.id() : drawn_.framebuffer.id();
}

Image FrameTarget::Read() const {
  Image image(size_.x, size_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FinishedFramebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // OpenGL hands out the bottom row first, while the image starts at the top.
  image.FlipRows();
  // The frame is shown opaque whatever the blending left in its alpha channel.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

void FrameTarget::Present() const {
  Blit(FinishedFramebuffer(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace tessaro::engine

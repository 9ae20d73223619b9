#pragma once

#include <glm/vec2.hpp>

#include "engine/window/gl_object.h"
#include "engine/window/image.h"

namespace tessaro::engine {

// The samples per pixel worth drawing with on this context, at most `wanted`: one on Mesa's
// software renderers, which shade on the processor, where four samples about double the frame's
// time.
int AffordableSamples(int wanted);

// Where a frame is drawn before it reaches the window: a multisampled colour and depth buffer,
// resolved into a plain one that can be read back for pictures and shown on the screen.
class FrameTarget {
 public:
  // `samples` per pixel for smooth edges; 1 draws without multisampling.
  explicit FrameTarget(int samples);

  // Makes the target the place of drawing, sized `size` pixels (made anew when the size
  // changed).
  void Bind(glm::ivec2 size);
  // Resolves the samples of the frame just drawn.
  void Resolve();
  // The resolved frame (call Resolve first), rows from the top down.
  Image Read() const;
  // Copies the resolved frame to the window's framebuffer.
  void Present() const;

 private:
  struct Buffers {
    GlFramebuffer framebuffer;
    GlTextureName color;
    GlTextureName depth;
  };
  static Buffers Make(glm::ivec2 size, int samples);
  void Blit(GLuint from, GLuint to) const;
  // The framebuffer holding the finished frame: the resolved one when drawing multisampled.
  GLuint FinishedFramebuffer() const;

  int samples_;
  glm::ivec2 size_{0};
  Buffers drawn_;
  Buffers resolved_;
};

}  // namespace tessaro::engine

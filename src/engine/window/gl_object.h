#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace tessaro::engine {

// The name of an OpenGL object, deleted with the holder. Moves hand the object on; copies are not
// allowed. Every holder must go while the context that made it is still current.
template <class Deleter>
class GlObject {
 public:
  GlObject() = default;
  explicit GlObject(GLuint id) : id_(id) {}
  GlObject(GlObject&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    if (this != &other) {
      Reset();
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Reset(); }

  GLuint id() const { return id_; }

 private:
  void Reset() {
    if (id_ != 0) Deleter{}(id_);
    id_ = 0;
  }

  GLuint id_ = 0;
};

// A new name from one of OpenGL's glGen* functions, e.g. NewGlName(glGenTextures).
inline GLuint NewGlName(void (*make)(GLsizei, GLuint*)) {
  GLuint id = 0;
  make(1, &id);
  return id;
}

struct BufferDeleter {
  void operator()(GLuint id) const { glDeleteBuffers(1, &id); }
};
struct VertexArrayDeleter {
  void operator()(GLuint id) const { glDeleteVertexArrays(1, &id); }
};
struct TextureDeleter {
  void operator()(GLuint id) const { glDeleteTextures(1, &id); }
};
struct FramebufferDeleter {
  void operator()(GLuint id) const { glDeleteFramebuffers(1, &id); }
};
struct ProgramDeleter {
  void operator()(GLuint id) const { glDeleteProgram(id); }
};

using GlBuffer = GlObject<BufferDeleter>;
using GlVertexArray = GlObject<VertexArrayDeleter>;
using GlTextureName = GlObject<TextureDeleter>;
using GlFramebuffer = GlObject<FramebufferDeleter>;
using GlProgram = GlObject<ProgramDeleter>;

}  // namespace tessaro::engine

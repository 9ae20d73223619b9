/*
 * Uploads a mesh into OpenGL buffers once and draws all or part of it from there. The constructor
 * records the buffers and their layout in a vertex array, so Draw needs to bind just that. The
 * program in use and its uniforms are the caller's affair.
 */
#include "engine/window/gl_mesh.h"

#include <cstddef>

namespace tessaro::engine {
namespace {

void Attribute(GLuint location, GLint components, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // With a buffer bound, the last argument is a byte offset into it and not an address. The
  // attribute keeps the buffer bound at this moment, so each buffer must be filled, and thereby
  // bound, before its attributes are described.
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum target, const GlBuffer& buffer, std::span<const T> items) {
  glBindBuffer(target, buffer.id());
  glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STATIC_DRAW);
}

}  // namespace

GlMesh::GlMesh(const MeshGeometry& geometry, std::span<const VertexInfluences> influences)
    : vertexArray_(NewGlName(glGenVertexArrays)),
      vertices_(NewGlName(glGenBuffers)),
      influences_(influences.empty() ? 0 : NewGlName(glGenBuffers)),
      indices_(NewGlName(glGenBuffers)),
      indexCount_(static_cast<GLsizei>(geometry.indices.size())),
      bounds_(geometry.bounds()) {
  glBindVertexArray(vertexArray_.id());
  Fill(GL_ARRAY_BUFFER, vertices_, std::span<const MeshVertex>(geometry.vertices));
  constexpr auto kVertex = static_cast<GLsizei>(sizeof(MeshVertex));
  Attribute(0, 3, kVertex, offsetof(MeshVertex, position));
  Attribute(1, 3, kVertex, offsetof(MeshVertex, normal));
  Attribute(2, 2, kVertex, offsetof(MeshVertex, uv));
  if (!influences.empty()) {
    Fill(GL_ARRAY_BUFFER, influences_, influences);
    constexpr auto kInfluence = static_cast<GLsizei>(sizeof(VertexInfluences));
    glEnableVertexAttribArray(3);
    // The integer form hands the joint numbers to the shader as whole numbers; the other form
    // would convert them to floats.
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, kInfluence,
                           reinterpret_cast<const void*>(offsetof(VertexInfluences, joints)));
    Attribute(4, 4, kInfluence, offsetof(VertexInfluences, weights));
  }
  // The index buffer's binding is part of the vertex array, so it must happen while the array is
  // bound.
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::span<const std::uint32_t>(geometry.indices));
  glBindVertexArray(0);
}

void GlMesh::Draw(std::uint32_t first, std::uint32_t count) const {
  if (count == 0) return;
  glBindVertexArray(vertexArray_.id());
  // The offset counts bytes: starting at index 6 means byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(std::size_t{first} * sizeof(std::uint32_t)));
}

}  // namespace tessaro::engine

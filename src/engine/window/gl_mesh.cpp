#include "engine/window/gl_mesh.h"

#include <cstddef>

namespace tessaro::engine {
namespace {

void Attribute(GLuint location, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GlMesh::GlMesh(const MeshGeometry& geometry)
    : vertexArray_(NewGlName(glGenVertexArrays)),
      vertices_(NewGlName(glGenBuffers)),
      indices_(NewGlName(glGenBuffers)),
      indexCount_(static_cast<GLsizei>(geometry.indices.size())),
      bounds_(geometry.bounds()) {
  glBindVertexArray(vertexArray_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
               geometry.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
               geometry.indices.data(), GL_STATIC_DRAW);
  Attribute(0, 3, offsetof(MeshVertex, position));
  Attribute(1, 3, offsetof(MeshVertex, normal));
  Attribute(2, 2, offsetof(MeshVertex, uv));
  glBindVertexArray(0);
}

void GlMesh::Draw() const {
  if (empty()) return;
  glBindVertexArray(vertexArray_.id());
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace tessaro::engine

/*
 * Collects vertices and triangle indices, dropping degenerate triangles and settling the winding
 * from the vertex normals, so callers may pass corners in either direction.
 */
#include "people/mesh.h"

#include <glm/geometric.hpp>

namespace tessaro::people {
namespace {

constexpr float kSmallestArea = 1e-10f;

}  // namespace

std::uint32_t Mesh::Add(const Vertex& vertex) {
  vertices_.push_back(vertex);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3 pa = vertices_[a].position;
  const glm::vec3 face = glm::cross(vertices_[b].position - pa, vertices_[c].position - pa);
  // The cross product's length is twice the area; comparing squares avoids a root.
  if (glm::dot(face, face) < kSmallestArea * kSmallestArea) return;
  const glm::vec3 outward = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
  if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
  indices_.insert(indices_.end(), {a, b, c});
}

// Corners must follow the outline, since the split runs along a-c.
void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Mesh::Append(const Mesh& other) {
  // Taken before the insert: with 4 vertices present, the other mesh's index 2 becomes 6.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
  for (std::uint32_t index : other.indices_) indices_.push_back(base + index);
}

}  // namespace tessaro::people

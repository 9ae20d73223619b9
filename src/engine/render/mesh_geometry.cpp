/*
 * Builds triangle lists vertex by vertex and computes the boxes around them. AddVertex returns the
 * index that AddTriangle and AddQuad take, so vertices are added before the triangles that use
 * them.
 */
#include "engine/render/mesh_geometry.h"

#include <cmath>
#include <glm/common.hpp>

namespace tessaro::engine {

Bounds Bounds::Placed(const glm::mat4& placement) const {
  // Starts inside out, so the first corner replaces both ends. A box from -1 to 1 turned 45
  // degrees about y comes out about 1.41 to each side in x and z.
  Bounds placed{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 point = glm::vec3(placement * glm::vec4(Corner(corner), 1.0f));
    placed.min = glm::min(placed.min, point);
    placed.max = glm::max(placed.max, point);
  }
  return placed;
}

Bounds Bounds::Union(const Bounds& other) const {
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

std::uint32_t MeshGeometry::AddVertex(const MeshVertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshGeometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

void MeshGeometry::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // The quad is split along a-c, and both halves keep its winding.
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

Bounds MeshGeometry::bounds() const {
  if (vertices.empty()) return {};
  // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
  Bounds box{vertices.front().position, vertices.front().position};
  for (const MeshVertex& vertex : vertices) {
    box.min = glm::min(box.min, vertex.position);
    box.max = glm::max(box.max, vertex.position);
  }
  return box;
}

}  // namespace tessaro::engine

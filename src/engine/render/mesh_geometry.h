#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace tessaro::engine {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};

  bool operator==(const MeshVertex&) const = default;
};

// The corners of the smallest axis-aligned box around a set of points.
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  // One of the eight corners: bit 0 of `index` picks max.x over min.x, bit 1 y, bit 2 z.
  glm::vec3 Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
  }
  // The box around this one's corners once `placement` has moved them.
  Bounds Placed(const glm::mat4& placement) const;
  // The box around both.
  Bounds Union(const Bounds& other) const;
};

// Triangles over a list of vertices, in the mesh's own space. Every triangle (a, b, c) is wound so
// that (b - a) x (c - a) points out of the surface, along the vertices' normals.
struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t AddVertex(const MeshVertex& vertex);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Two triangles over a quad whose corners go round in the triangles' winding.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

  Bounds bounds() const;
};

}  // namespace tessaro::engine

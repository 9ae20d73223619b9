#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "people/blend.h"

namespace tessaro::people {

// Coordinates are the engine's: +X is the person's right, +Y up, +Z the way the person faces
// (left-handed). Only the glTF writer turns them into glTF's right-handed frame.
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};  // glTF's: (0, 0) is the top left of the picture
  Influences influences;
};

// A triangle list whose triangles face out: each is wound so that (b - a) x (c - a) agrees with
// the normals of its corners, and triangles of no area are left out.
class Mesh {
 public:
  std::uint32_t Add(const Vertex& vertex);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // a-b-c-d going round the quad.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  void Append(const Mesh& other);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  std::vector<Vertex>& vertices() { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t triangleCount() const { return indices_.size() / 3; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace tessaro::people

#pragma once

// The boxes of a navigation mesh as Recast takes them. Included by the navigation sources only.

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/nav/nav_mesh.h"

namespace tessaro::engine {

// The area of triangles that agents do not walk on (Recast's null area).
inline constexpr unsigned char kNotWalkable = 0;

// The triangles of a set of boxes, wound so that Recast sees their outward faces.
struct Triangles {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> indices;     // three per triangle
  std::vector<unsigned char> areas;

  int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// The eight corners of the box in world space; bit 0 of the number is +x, bit 1 +y, bit 2 +z.
std::array<glm::vec3, 8> Corners(const NavMeshBox& box);
// Appends the box's twelve triangles, all of them not walkable.
void AddBox(const NavMeshBox& box, Triangles& triangles);
// The corners of the box's outline seen from above, in order around it: x, 0, z per corner.
std::vector<float> Footprint(const NavMeshBox& box);

}  // namespace tessaro::engine

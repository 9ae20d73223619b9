/*
 * Turns oriented boxes into the plain number arrays that the bake feeds to Recast. AddBox and
 * Footprint both start from Corners, so the bit numbering of the corners is shared by the face
 * table and the outline.
 */
#include "engine/nav/box_geometry.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace tessaro::engine {

std::array<glm::vec3, 8> Corners(const NavMeshBox& box) {
  std::array<glm::vec3, 8> corners;
  for (int index = 0; index < 8; ++index) {
    // Each bit picks a side: number 5 is binary 101, so +x, -y, +z. A box of size 2 centred on the
    // origin, with an identity matrix, has that corner at (1, -1, 1).
    const glm::vec3 sign((index & 1) ? 1.0f : -1.0f, (index & 2) ? 1.0f : -1.0f,
                         (index & 4) ? 1.0f : -1.0f);
    corners[static_cast<std::size_t>(index)] =
        glm::vec3(box.localToWorld * glm::vec4(box.center + sign * box.size * 0.5f, 1.0f));
  }
  return corners;
}

void AddBox(const NavMeshBox& box, Triangles& triangles) {
  // The corner numbers of each face: bit 0 is +x, bit 1 +y, bit 2 +z.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  const std::array<glm::vec3, 8> corners = Corners(box);
  glm::vec3 middle(0.0f);
  for (const glm::vec3& corner : corners) middle += corner / 8.0f;
  // Taken before the corners are appended, so the indices below count from this box's first
  // vertex.
  const int first = triangles.vertexCount();
  for (const glm::vec3& corner : corners) {
    triangles.vertices.insert(triangles.vertices.end(), {corner.x, corner.y, corner.z});
  }
  for (const auto& face : kFaces) {
    const glm::vec3 outward = (corners[face[0]] + corners[face[2]]) * 0.5f - middle;
    for (const auto& [a, b, c] :
         {std::array{face[0], face[1], face[2]}, std::array{face[0], face[2], face[3]}}) {
      const glm::vec3 normal = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
      // The table's winding is not relied on, as a mirroring matrix would reverse it. For an
      // upright unit box, triangle 0, 1, 3 of the -z face has normal (0, 0, 1) against outward (0,
      // 0, -0.5); the dot product is negative, so it is stored as 0, 3, 1.
      const bool outwards = glm::dot(normal, outward) >= 0.0f;
      triangles.indices.insert(triangles.indices.end(),
                               {first + a, first + (outwards ? b : c), first + (outwards ? c : b)});
      triangles.areas.push_back(kNotWalkable);
    }
  }
}

std::vector<float> Footprint(const NavMeshBox& box) {
  std::array<glm::vec2, 8> points;
  const std::array<glm::vec3, 8> corners = Corners(box);
  std::transform(corners.begin(), corners.end(), points.begin(),
                 [](const glm::vec3& corner) { return glm::vec2(corner.x, corner.z); });
  std::sort(points.begin(), points.end(), [](const glm::vec2& a, const glm::vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  const auto turn = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<glm::vec2> hull;  // Andrew's monotone chain
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t base = hull.size();
    for (const glm::vec2& point : points) {
      // A turn of zero also pops, which removes duplicates and points along an edge. An upright
      // box projects its eight corners onto four places, and four remain.
      while (hull.size() >= base + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 0.0f) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of a pass is the first of the next, which walks the reversed points along the
    // other side.
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  std::vector<float> outline;
  for (const glm::vec2& point : hull) outline.insert(outline.end(), {point.x, 0.0f, point.y});
  return outline;
}

}  // namespace tessaro::engine

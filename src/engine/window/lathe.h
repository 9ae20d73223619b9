#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/mesh_geometry.h"

namespace tessaro::engine {

// A point of the outline that a lathe turns about the Y axis: its distance from the axis, its
// height, and the outline's outward normal there (radial part, vertical part).
struct OutlinePoint {
  float radius = 0.0f;
  float height = 0.0f;
  glm::vec2 normal{1.0f, 0.0f};
};

// A smooth run of outline points. Runs meet at sharp edges (a cylinder's rims), so each run gets
// vertices of its own. The points go round the solid's outline with its outside on their right
// (the way the right half of a silhouette is traced from the bottom up), which keeps the
// triangles facing out.
using OutlineRun = std::vector<OutlinePoint>;

// The surface swept by turning the runs a full turn about the Y axis in `segments` steps.
// Texture u goes once round; v follows each run from 0 to 1.
MeshGeometry Lathe(const std::vector<OutlineRun>& runs, int segments);

// The points of a circular arc of `radius` about (0, centreHeight) from angle `from` to `to`
// (radians, 0 pointing away from the axis, pi/2 up), with normals pointing out of the circle.
OutlineRun Arc(float radius, float centreRadius, float centreHeight, float from, float to,
               int steps);

}  // namespace tessaro::engine

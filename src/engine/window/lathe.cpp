/*
 * Builds surfaces of revolution. Lathe hands its runs one by one to AddRun, which lays down a ring
 * of vertices per outline point and then joins neighbouring rings with triangles. Arc makes curved
 * runs to feed it. Both segments and steps must be at least 1, as they are divided by.
 */
#include "engine/window/lathe.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace tessaro::engine {
namespace {

MeshVertex TurnedPoint(const OutlinePoint& point, float angle, glm::vec2 uv) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return MeshVertex{{point.radius * c, point.height, point.radius * s},
                    {point.normal.x * c, point.normal.y, point.normal.x * s},
                    uv};
}

void AddRun(MeshGeometry& mesh, const OutlineRun& run, int segments) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // One column more than segments: the last lies where the first does but carries u = 1 instead of
  // 0, so the texture does not run backwards across the seam.
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (std::size_t j = 0; j < run.size(); ++j) {
    const float v = run.size() > 1 ? static_cast<float>(j) / static_cast<float>(run.size() - 1) : 0;
    for (int i = 0; i <= segments; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(segments);
      mesh.AddVertex(TurnedPoint(run[j], u * glm::two_pi<float>(), {u, v}));
    }
  }
  // Written as j + 1 < size so that an empty run does not wrap below zero.
  for (std::uint32_t j = 0; j + 1 < run.size(); ++j) {
    for (std::uint32_t i = 0; i < columns - 1; ++i) {
      const std::uint32_t below = first + j * columns + i;
      const std::uint32_t above = below + columns;
      // Where the outline touches the axis, the quad closes to a triangle.
      if (run[j].radius > 0.0f) mesh.AddTriangle(below, above + 1, below + 1);
      // A ring on the axis has its columns at one point, so this triangle would have no area.
      // Testing for above zero also catches a pole whose cosine rounds to slightly less than zero.
      if (run[j + 1].radius > 0.0f) mesh.AddTriangle(below, above, above + 1);
    }
  }
}

}  // namespace

MeshGeometry Lathe(const std::vector<OutlineRun>& runs, int segments) {
  MeshGeometry mesh;
  for (const OutlineRun& run : runs) AddRun(mesh, run, segments);
  return mesh;
}

OutlineRun Arc(float radius, float centreRadius, float centreHeight, float from, float to,
               int steps) {
  OutlineRun run;
  for (int k = 0; k <= steps; ++k) {
    const float angle = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
    const glm::vec2 normal{std::cos(angle), std::sin(angle)};
    run.push_back({centreRadius + radius * normal.x, centreHeight + radius * normal.y, normal});
  }
  return run;
}

}  // namespace tessaro::engine

/*
 * Makes vertex and triangle data for basic shapes. Boxes and planes are put together from flat
 * rectangles by AddFace; round shapes are described as outlines, partly from Arc, and turned by
 * Lathe. Points within one run share smooth normals, while a new run starts a hard edge, so how an
 * outline is split decides how the shape is shaded.
 */
#include "engine/window/mesh_shapes.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/window/lathe.h"

namespace tessaro::engine {
namespace {

constexpr float kHalfPi = glm::half_pi<float>();
constexpr float kPi = glm::pi<float>();

// One face of a box or plane: a rectangle around `centre` facing `normal`, its texture upright
// along `up`. `halfRight` and `halfUp` are half its width and height.
void AddFace(MeshGeometry& mesh, const glm::vec3& centre, const glm::vec3& normal,
             const glm::vec3& up, float halfRight, float halfUp) {
  // Needs normal and up to be unit vectors at right angles, or the face is skewed or missized. A
  // normal of +Z with up +Y gives -X, the viewer's right in a left-handed world.
  const glm::vec3 right = glm::cross(normal, up) * halfRight;
  const glm::vec3 lift = up * halfUp;
  const std::uint32_t bottomLeft = mesh.AddVertex({centre - right - lift, normal, {0, 0}});
  const std::uint32_t topLeft = mesh.AddVertex({centre - right + lift, normal, {0, 1}});
  const std::uint32_t topRight = mesh.AddVertex({centre + right + lift, normal, {1, 1}});
  const std::uint32_t bottomRight = mesh.AddVertex({centre + right - lift, normal, {1, 0}});
  mesh.AddQuad(bottomLeft, topLeft, topRight, bottomRight);
}

// Joins two runs into one smooth run; `more` must not be empty. Only position is compared, so at a
// shared point the normal already in the run is kept.
void Extend(OutlineRun& run, const OutlineRun& more) {
  // A point shared with the end of the run is not repeated.
  const bool joined = !run.empty() && run.back().radius == more.front().radius &&
                      run.back().height == more.front().height;
  run.insert(run.end(), more.begin() + (joined ? 1 : 0), more.end());
}

}  // namespace

MeshGeometry BoxMesh(const glm::vec3& size) {
  const glm::vec3 half = size * 0.5f;
  MeshGeometry mesh;
  // Faces share no vertices, which gives the box 24 of them and keeps its edges sharp. The last
  // two arguments follow the face's own right and up, hence half.z as the half width here.
  AddFace(mesh, {half.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, half.z, half.y);
  AddFace(mesh, {-half.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, half.z, half.y);
  AddFace(mesh, {0, 0, half.z}, {0, 0, 1}, {0, 1, 0}, half.x, half.y);
  AddFace(mesh, {0, 0, -half.z}, {0, 0, -1}, {0, 1, 0}, half.x, half.y);
  AddFace(mesh, {0, half.y, 0}, {0, 1, 0}, {0, 0, 1}, half.x, half.z);
  AddFace(mesh, {0, -half.y, 0}, {0, -1, 0}, {0, 0, -1}, half.x, half.z);
  return mesh;
}

MeshGeometry PlaneMesh(const glm::vec2& size) {
  MeshGeometry mesh;
  AddFace(mesh, glm::vec3(0.0f), {0, 1, 0}, {0, 0, 1}, size.x * 0.5f, size.y * 0.5f);
  return mesh;
}

MeshGeometry SphereMesh(float radius, int segments, int rings) {
  return Lathe({Arc(radius, 0, 0, -kHalfPi, kHalfPi, rings)}, segments);
}

MeshGeometry CylinderMesh(float radius, float height, int segments) {
  const float top = height * 0.5f;
  // The rim points appear in both a cap and the side, each time with that run's normal.
  const OutlineRun bottomCap{{0, -top, {0, -1}}, {radius, -top, {0, -1}}};
  const OutlineRun side{{radius, -top, {1, 0}}, {radius, top, {1, 0}}};
  const OutlineRun topCap{{radius, top, {0, 1}}, {0, top, {0, 1}}};
  return Lathe({bottomCap, side, topCap}, segments);
}

MeshGeometry CapsuleMesh(float radius, float height, int segments) {
  // A height below twice the radius leaves no straight part, and the result is a sphere of the
  // full radius, taller than asked.
  const float straight = std::max(0.0f, height * 0.5f - radius);
  // A quarter circle gets a quarter of the segments, so 24 segments give 6 steps of 15 degrees,
  // the same as round the axis.
  const int steps = std::max(2, segments / 4);
  OutlineRun outline = Arc(radius, 0, -straight, -kHalfPi, 0, steps);
  Extend(outline, Arc(radius, 0, straight, 0, kHalfPi, steps));
  return Lathe({outline}, segments);
}

MeshGeometry TorusMesh(float ringRadius, float tubeRadius, int segments, int sides) {
  // The circle starts and ends on the tube's inner side, where first and last points coincide but
  // have v = 0 and v = 1.
  return Lathe({Arc(tubeRadius, ringRadius, 0, -kPi, kPi, sides)}, segments);
}

MeshGeometry LimbMesh(float length, float topRadius, float bottomRadius, int segments) {
  const glm::vec2 along{topRadius - bottomRadius, length};
  // The side's direction from bottom to top, turned a quarter to the right. With radii 3 above and
  // 0 below and a length of 4, it is (0.8, -0.6): out and slightly down.
  const glm::vec2 outward = glm::normalize(glm::vec2(along.y, -along.x));
  const OutlineRun bottomCap{{0, -length, {0, -1}}, {bottomRadius, -length, {0, -1}}};
  const OutlineRun side{{bottomRadius, -length, outward}, {topRadius, 0, outward}};
  const OutlineRun topCap{{topRadius, 0, {0, 1}}, {0, 0, {0, 1}}};
  return Lathe({bottomCap, side, topCap}, segments);
}

MeshGeometry CoinMesh(const CoinProfile& coin, int segments) {
  const float top = coin.height * 0.5f;
  const float shoulder = coin.radius - coin.bevel;
  const float rimInside = shoulder - coin.rim;
  const int steps = 6;
  const OutlineRun lower = Arc(coin.bevel, shoulder, -top + coin.bevel, -kHalfPi, 0, steps);
  const OutlineRun upper = Arc(coin.bevel, shoulder, top - coin.bevel, 0, kHalfPi, steps);
  // From the middle of the bottom round the bevelled edge and onto the rim: one smooth surface.
  OutlineRun edge{{0, lower.front().height, {0, -1}}};
  // The edge began at the arc's own computed height, so the flat bottom stays level. The upright
  // side is simply the gap between the end of lower and the start of upper.
  Extend(edge, lower);
  Extend(edge, upper);
  const float rimHeight = upper.back().height;
  edge.push_back({rimInside, rimHeight, {0, 1}});
  // The rim's inner wall slopes down to the sunk face.
  const float slope = coin.recess * 0.5f;
  // With radius 10, bevel 1, rim 2 and recess 2, the rim's inner edge is at radius 7 and the sunk
  // face begins at 6, 2 below the rim. The recess must be above zero, or wall has no direction to
  // normalize.
  const float face = rimHeight - coin.recess;
  const glm::vec2 wall = glm::normalize(glm::vec2(-coin.recess, slope));
  const OutlineRun inner{{rimInside, rimHeight, wall}, {rimInside - slope, face, wall}};
  const OutlineRun sunk{{rimInside - slope, face, {0, 1}}, {0, face, {0, 1}}};
  return Lathe({edge, inner, sunk}, segments);
}

MeshGeometry Scaled(MeshGeometry mesh, const glm::vec3& scale) {
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.position *= scale;
    // Dividing keeps the normal square to the stretched surface: scaled by 2 along x, the tangent
    // (1, -1) becomes (2, -1) and the normal (1, 1) becomes (0.5, 1), whose product is still 0.
    vertex.normal = glm::normalize(vertex.normal / scale);
  }
  return mesh;
}

}  // namespace tessaro::engine

#include "engine/window/shape_geometry.h"

#include <algorithm>

#include "engine/window/mesh_shapes.h"

namespace tessaro::engine {
namespace {

// How much narrower a limb is at its far end than at its joint.
constexpr float kLimbTaper = 0.7f;

bool Positive(const glm::vec3& size) {
  return size.x > 0 && size.y > 0 && size.z > 0;
}

// Round shapes are made with circular cross-sections as wide as the narrower of x and z, then
// stretched to the size's footprint.
glm::vec3 Footprint(const glm::vec3& size, float diameter) {
  return {size.x / diameter, 1.0f, size.z / diameter};
}

// A capsule lower than it is wide is a squashed sphere.
MeshGeometry Capsule(const glm::vec3& size) {
  const float diameter = std::min({size.x, size.y, size.z});
  return Scaled(CapsuleMesh(diameter * 0.5f, size.y), Footprint(size, diameter));
}

MeshGeometry Torus(const glm::vec3& size) {
  const float diameter = std::min(size.x, size.z);
  const float tube = std::min(size.y, diameter * 0.5f);
  return Scaled(TorusMesh((diameter - tube) * 0.5f, tube * 0.5f), Footprint(size, diameter));
}

MeshGeometry Coin(const glm::vec3& size) {
  const float diameter = std::min(size.x, size.z);
  const float radius = diameter * 0.5f;
  const CoinProfile profile{radius, size.y, std::min(size.y * 0.3f, radius * 0.2f), radius * 0.1f,
                            std::min(size.y * 0.1f, radius * 0.05f)};
  return Scaled(CoinMesh(profile), Footprint(size, diameter));
}

}  // namespace

MeshGeometry ShapeGeometry(MeshKind kind, const glm::vec3& size) {
  if (kind == MeshKind::plane) {
    if (size.x <= 0 || size.z <= 0) return {};
    return PlaneMesh({size.x, size.z});
  }
  if (!Positive(size)) return {};
  switch (kind) {
    case MeshKind::box:
      return BoxMesh(size);
    case MeshKind::sphere:
      return Scaled(SphereMesh(0.5f), size);
    case MeshKind::cylinder:
      return Scaled(CylinderMesh(0.5f, 1.0f), size);
    case MeshKind::capsule:
      return Capsule(size);
    case MeshKind::torus:
      return Torus(size);
    case MeshKind::limb:
      return Scaled(LimbMesh(1.0f, 0.5f, 0.5f * kLimbTaper), size);
    case MeshKind::coin:
      return Coin(size);
    case MeshKind::plane:
      break;
  }
  return {};
}

}  // namespace tessaro::engine

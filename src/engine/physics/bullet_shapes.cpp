/*
 * Builds Bullet shapes with the object's scale worked into their dimensions. MakeBulletShape gives
 * a solid around the origin and PartPlacement the offset that belongs to it, so both need the same
 * scale. Sizes use the scale's absolute value, while the offset keeps its sign, so a mirrored
 * object has its collider on the other side.
 */
#include "engine/physics/bullet_shapes.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics/bullet_maths.h"

namespace tessaro::engine {

namespace {

// Bullet keeps a box's collision margin inside the box, so no half extent may be smaller.
constexpr float kBoxMargin = 0.04f;
// The smallest half extent or radius, so a flat or zero-sized collider still has some volume.
constexpr float kThinnest = 1e-3f;

std::unique_ptr<btConvexShape> MakeBox(const glm::vec3& size, const glm::vec3& scale) {
  const glm::vec3 half = glm::max(glm::abs(size * scale) * 0.5f, glm::vec3(kThinnest));
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  // A box 0.05 high has a half extent of 0.025, so its margin drops from 0.04 to 0.025.
  box->setMargin(std::min({kBoxMargin, half.x, half.y, half.z}));
  return box;
}

std::unique_ptr<btConvexShape> MakeCapsule(const ColliderShape& shape, const glm::vec3& scale) {
  const glm::vec3 s = glm::abs(scale);
  const int along = static_cast<int>(shape.direction);
  // The two axes other than `along`, wrapping round: for y (1) they are z (2) and x (0). The
  // larger scale wins because the cross-section must stay round.
  const float across = std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
  const float radius = std::max(shape.radius * across, kThinnest);
  // Bullet counts only the part between the caps: height 2 and radius 0.5 leave 1. Height 0.8
  // would leave -0.2, so it becomes 0, a ball.
  const float cylinder = std::max(shape.height * s[along] - 2.0f * radius, 0.0f);
  switch (shape.direction) {
    case Axis::x:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case Axis::z:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case Axis::y:
      break;
  }
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape, const glm::vec3& scale) {
  switch (shape.kind) {
    case ColliderShape::Kind::box:
      return MakeBox(shape.size, scale);
    case ColliderShape::Kind::sphere: {
      const glm::vec3 s = glm::abs(scale);
      // A sphere cannot stretch, so the largest axis decides: radius 0.5 under scale (1, 2, 1)
      // becomes 1.
      return std::make_unique<btSphereShape>(
          std::max(shape.radius * std::max({s.x, s.y, s.z}), kThinnest));
    }
    case ColliderShape::Kind::capsule:
      return MakeCapsule(shape, scale);
  }
  return MakeBox(shape.size, scale);
}

btTransform PartPlacement(const ColliderShape& shape, const glm::vec3& scale) {
  btTransform placement;
  placement.setIdentity();
  placement.setOrigin(ToBullet(shape.center * scale));
  return placement;
}

}  // namespace tessaro::engine

/*
 * Answers a raycast with the nearest collider on the wanted layers. The input is checked and
 * scaled to a ray of known length, Bullet runs the test with NearestHit as filter and collector,
 * and the result is turned back into a collider, a point, a normal and a distance in world units.
 */
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/bullet_maths.h"
#include "engine/physics/rigid_body_world_impl.h"

namespace tessaro::engine {

namespace {

// Rays longer than this are cut short: Bullet measures hits as fractions of the ray.
constexpr float kFarthest = 1e5f;

bool OnLayer(const PhysicsEntry& entry, std::uint32_t layerMask) {
  return (layerMask & LayerBit(entry.settings().layer)) != 0;
}

// The nearest hit on a collider of the mask's layers, remembering which part of the entry's
// shape it met.
class NearestHit final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  NearestHit(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
      : ClosestRayResultCallback(from, to), layerMask_(layerMask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* entry =
        PhysicsEntry::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // An entry without colliders is passed over, as a hit on it would have no collider to report.
    return !entry->colliders().empty() && OnLayer(*entry, layerMask_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    // Bullet calls this only for hits no farther than the closest so far, so part stays in step
    // with the object that the base class records. It is -1 when Bullet gives no part information.
    part = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  int part = -1;

 private:
  std::uint32_t layerMask_;
};

}  // namespace

std::optional<RaycastHit> RigidBodyWorld::Raycast(const Ray& ray, float maxDistance,
                                                  std::uint32_t layerMask) const {
  const float length = std::min(maxDistance, kFarthest);
  const float directionLength = glm::length(ray.direction);
  const bool finiteOrigin =
      std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) && std::isfinite(ray.origin.z);
  // The negated comparisons also turn away NaN, which fails every comparison, as well as zero and
  // negative lengths.
  if (!finiteOrigin || !(length > 0.0f) || !(directionLength > 0.0f) ||
      !std::isfinite(directionLength)) {
    return std::nullopt;
  }
  // Done before the test, so that the ray meets the world with pending changes applied.
  impl_->TakeUpChanges();
  const glm::vec3 direction = ray.direction / directionLength;
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.origin + direction * length);
  NearestHit nearest(from, to, layerMask);
  impl_->world.rayTest(from, to, nearest);
  if (!nearest.hasHit()) return std::nullopt;
  RaycastHit hit;
  hit.collider = PhysicsEntry::Of(nearest.m_collisionObject)->ColliderAt(nearest.part);
  hit.point = FromBullet(nearest.m_hitPointWorld);
  hit.normal = glm::normalize(FromBullet(nearest.m_hitNormalWorld));
  // The fraction runs from 0 to 1 along the ray: 0.25 on a ray of 1000 units is a distance of 250.
  hit.distance = nearest.m_closestHitFraction * length;
  return hit;
}

}  // namespace tessaro::engine

/*
 * Checks a collider's settings and keeps it registered with the scene's rigid body world while it
 * is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body_world.h"

namespace tessaro::engine {

std::optional<std::string> Collider::Problem() const {
  // Subclasses fill in only the fields their kind uses; the rest keep valid defaults, so every
  // test can run for every kind.
  const ColliderShape solid = shape();
  if (solid.size.x < 0.0f || solid.size.y < 0.0f || solid.size.z < 0.0f) {
    return "size must not be negative";
  }
  if (solid.radius < 0.0f) return "radius must not be negative";
  if (solid.height < 0.0f) return "height must not be negative";
  // NaN fails both comparisons and is refused.
  if (!(bounciness >= 0.0f && bounciness <= 1.0f)) return "bounciness must be from 0 to 1";
  if (!(friction >= 0.0f)) return "friction must not be negative";
  return std::nullopt;
}

void Collider::OnEnable() {
  RigidBodyWorld::Of(scene()).AddCollider(*this);
}

void Collider::OnDisable() {
  // Find does not install a world just to leave it.
  if (RigidBodyWorld* world = RigidBodyWorld::Find(scene())) world->RemoveCollider(*this);
}

}  // namespace tessaro::engine

/*
 * Holds a body's mass, motion and waiting forces between physics steps, and enters or leaves the
 * scene's world as the component is switched on and off.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/physics/rigid_body_world.h"

namespace tessaro::engine {

namespace {
constexpr float kMinimumMass = 1e-7f;
}  // namespace

float RigidBody::effectiveMass() const {
  return std::max(mass, kMinimumMass);
}

std::optional<std::string> RigidBody::Problem() const {
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(mass > 0.0f)) return "mass must be positive";
  if (!(drag >= 0.0f && drag <= 1.0f)) return "drag must be from 0 to 1";
  if (!(angularDrag >= 0.0f && angularDrag <= 1.0f)) return "angularDrag must be from 0 to 1";
  return std::nullopt;
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      pendingForce_ += force;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      // At mass 2 an impulse of 10 adds 5 to the velocity at once.
      velocity_ += force / effectiveMass();
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
}

void RigidBody::OnEnable() {
  RigidBodyWorld::Of(scene()).AddBody(*this);
}

void RigidBody::OnDisable() {
  // Find, unlike Of, does not install a world just to leave it.
  if (RigidBodyWorld* world = RigidBodyWorld::Find(scene())) world->RemoveBody(*this);
}

}  // namespace tessaro::engine

#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/physics/rigid_body_world.h"

namespace tessaro::engine {

namespace {
constexpr float kMinimumMass = 1e-7f;
}  // namespace

float RigidBody::effectiveMass() const { return std::max(mass, kMinimumMass); }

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
      velocity_ += force / effectiveMass();
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
}

void RigidBody::OnEnable() { RigidBodyWorld::Of(scene()).AddBody(*this); }

void RigidBody::OnDisable() {
  if (RigidBodyWorld* world = RigidBodyWorld::Find(scene())) world->RemoveBody(*this);
}

}  // namespace tessaro::engine

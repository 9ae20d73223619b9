#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tessaro::engine {

// How RigidBody::AddForce reads its vector.
enum class ForceMode : std::int32_t {
  Force,           // newtons, spread over the next physics step: dv = F / mass * dt
  Acceleration,    // units per second squared over the next step, whatever the mass: dv = a * dt
  Impulse,         // newton seconds, at once: dv = J / mass
  VelocityChange,  // units per second, at once, whatever the mass: dv = v
};

// Puts its object under the physics engine's control. The colliders on the same object give the
// body its shape (a body without an enabled collider still falls but touches nothing).
//
// A dynamic body is moved by gravity, forces and contacts, and writes its position and rotation
// back to its Transform after every physics step; moving the Transform by hand teleports it. A
// kinematic body is not moved by the engine: it follows its Transform and pushes dynamic bodies
// out of its way.
//
// The fields may be changed at any time; the world picks the changes up at the next physics step
// or ray cast.
class RigidBody : public Component {
 public:
  float mass = 1.0f;          // kilograms; values below 1e-7 count as 1e-7
  float drag = 0.0f;          // share of the velocity lost per second, 0..1
  float angularDrag = 0.05f;  // share of the spin lost per second, 0..1
  bool useGravity = true;
  bool isKinematic = false;

  template <class Visit>
  void Fields(Visit& v) {
    v("mass", mass);
    v("drag", drag);
    v("angularDrag", angularDrag);
    v("useGravity", useGravity);
    v("isKinematic", isKinematic);
  }

  // Refuses a mass that is not positive and drags outside 0..1 when a scene file is read.
  std::optional<std::string> Problem() const;

  // Units per second, in world space.
  glm::vec3 velocity() const { return velocity_; }
  void SetVelocity(const glm::vec3& velocity) { velocity_ = velocity; }
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const { return angularVelocity_; }

  // Pushes the body's centre in world space; see ForceMode. Kinematic bodies ignore forces.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

  // The mass that the engine uses.
  float effectiveMass() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsEntry;

  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  // Force and acceleration waiting for the next physics step.
  glm::vec3 pendingForce_{0.0f};
  glm::vec3 pendingAcceleration_{0.0f};
};

}  // namespace tessaro::engine

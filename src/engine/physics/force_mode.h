#pragma once

#include <cstdint>

namespace tessaro::engine {

// How RigidBody::AddForce reads its vector.
enum class ForceMode : std::int32_t {
  Force,           // newtons, spread over the next physics step: dv = F / mass * dt
  Acceleration,    // units per second squared over the next step, whatever the mass: dv = a * dt
  Impulse,         // newton seconds, at once: dv = J / mass
  VelocityChange,  // units per second, at once, whatever the mass: dv = v
};

}  // namespace tessaro::engine

/*
 * Builds quaternions from angles in degrees, with both Euler forms ending in AngleAxis.
 */
#include "engine/maths/rotation.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace tessaro::engine {

glm::quat Euler(float x, float y, float z) {
  // In a quaternion product the rightmost factor turns a vector first, so this reads backwards: Z,
  // X, Y.
  return AngleAxis(y, {0.0f, 1.0f, 0.0f}) * AngleAxis(x, {1.0f, 0.0f, 0.0f}) *
         AngleAxis(z, {0.0f, 0.0f, 1.0f});
}

glm::quat Euler(const glm::vec3& degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
  const float length = glm::length(axis);
  // Written as a negation so that a NaN length also gives the identity instead of reaching the
  // division.
  if (!(length > 0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return glm::angleAxis(glm::radians(degrees), axis / length);
}

}  // namespace tessaro::engine

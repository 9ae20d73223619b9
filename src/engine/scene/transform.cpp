/*
 * Stores only the local position, rotation and scale, and computes world values on demand by
 * walking up the parents, so nothing is cached and a moved parent shows in its children at once.
 * World setters convert into the parent's space and store the local result. Points go through the
 * full matrices, scale included, while directions and axes use the rotation alone. LookAt,
 * SetEulerAngles and SetWorldPlacement hand their result to SetRotation, which normalizes what it
 * stores.
 */
#include "engine/scene/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/maths/rotation.h"
#include "engine/scene/game_object.h"

namespace tessaro::engine {

namespace {

constexpr glm::vec3 kRight(1, 0, 0);
constexpr glm::vec3 kUp(0, 1, 0);
constexpr glm::vec3 kForward(0, 0, 1);

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270. A tiny negative such
  // as -1e-6 rounds to exactly 360 after the addition, and the return turns that into 0 to keep
  // the range half open.
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::vec3 RotationToEuler(const glm::quat& rotation) {
  // For R = Ry(y) Rx(x) Rz(z) the forward column is (sin y cos x, -sin x, cos y cos x) and the
  // up component of the right and up columns is (cos x sin z, cos x cos z). GLM is column-major:
  // m[column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = -m[2][1];
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // As cos x nears zero, both atan2 calls would work on two near-zero values and return noise. The
  // limit also keeps asin inside its domain when rounding pushes sinX just past 1.
  if (std::abs(sinX) < 0.9999999f) {
    x = std::asin(sinX);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: only y - z (or y + z) is defined; put it all into y.
    x = sinX > 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
    // With z held at 0 the right column is (cos y, 0, -sin y) whatever x is, so y can be read from
    // it.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform* Transform::parent() const {
  GameObject* parentObject = owner_->parent();
  return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

// Angles pass through a quaternion, so they can read back differently from how they were set:
// (100, 0, 0) returns as about (80, 180, 180), the same rotation with x in range.
glm::vec3 Transform::localEulerAngles() const {
  return RotationToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = Euler(degrees);
}

glm::mat4 Transform::localMatrix() const {
  // Scale acts first, then rotation, then translation: with scale 2, a 90 degree turn about Y and
  // position (0, 0, 5), the point (1, 0, 0) goes to (2, 0, 0), (0, 0, -2) and finally (0, 0, 3).
  return glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
         glm::scale(glm::mat4(1.0f), localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  const Transform* up = parent();
  return up != nullptr ? up->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
  const Transform* up = parent();
  return up != nullptr ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
  const Transform* up = parent();
  localPosition_ = up != nullptr ? up->InverseTransformPoint(position) : position;
}

glm::quat Transform::rotation() const {
  const Transform* up = parent();
  return up != nullptr ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
  const Transform* up = parent();
  // World rotation is parent times local, so the parent's inverse must stand on the left. Under a
  // parent turned 90 degrees about Y, a requested 120 is stored as 30.
  const glm::quat local = up != nullptr ? glm::inverse(up->rotation()) * rotation : rotation;
  localRotation_ = glm::normalize(local);
}

glm::vec3 Transform::eulerAngles() const {
  return RotationToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(Euler(degrees));
}

glm::vec3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up != nullptr ? up->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const {
  return rotation() * kForward;
}
glm::vec3 Transform::up() const {
  return rotation() * kUp;
}
glm::vec3 Transform::right() const {
  return rotation() * kRight;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 toTarget = target - position();
  // Compares the squared length, so the limit is a distance of 1e-6; normalizing a zero vector
  // would give NaN.
  if (glm::dot(toTarget, toTarget) < 1e-12f) return;
  const glm::vec3 ahead = glm::normalize(toTarget);
  glm::vec3 side = glm::cross(worldUp, ahead);
  if (glm::dot(side, side) < 1e-12f) {
    // Looking along worldUp: any side axis will do; keep the current one if possible.
    side = glm::cross(up(), ahead);
    // The current up can lie along the view too, as on an unrotated object looking straight up.
    // With the default worldUp the view is then along Y, and +Z is perpendicular to it.
    if (glm::dot(side, side) < 1e-12f) side = glm::cross(kForward, ahead);
  }
  side = glm::normalize(side);
  // Both inputs are perpendicular unit vectors, so this needs no normalizing. Side, above and
  // ahead form a right-handed basis, which quat_cast needs to yield a rotation.
  const glm::vec3 above = glm::cross(ahead, side);
  SetRotation(glm::quat_cast(glm::mat3(side, above, ahead)));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
  LookAt(target.position(), worldUp);
}

void Transform::Rotate(const glm::vec3& axis, float degrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's. Normalizing stops repeated small turns from drifting off unit length. The axis
  // must not be zero.
  localRotation_ =
      glm::normalize(localRotation_ * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
  return rotation() * localDirection;
}

void Transform::SetWorldPlacement(const glm::vec3& position, const glm::quat& rotation,
                                  const glm::vec3& scale) {
  const Transform* up = parent();
  const glm::vec3 parentScale = up != nullptr ? up->lossyScale() : glm::vec3(1.0f);
  SetRotation(rotation);
  SetPosition(position);
  // A world scale of 6 under a parent scale of 2 is stored as 3. On an axis where the parent's
  // scale is 0 no quotient exists, so the requested value is stored unchanged.
  localScale_ = glm::vec3(parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                          parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                          parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z);
}

}  // namespace tessaro::engine

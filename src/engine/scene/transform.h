#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace tessaro::engine {

class GameObject;

// Where a scene object stands: position, rotation and scale relative to its parent ("local"),
// and the same in world space, derived through the chain of parents.
//
// Axes and Euler angles follow engine/maths/rotation.h: +X right, +Y up, +Z forward; Euler
// degrees (x, y, z) turn about Z, then X, then Y.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position) { localPosition_ = position; }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation) { localRotation_ = glm::normalize(rotation); }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale) { localScale_ = scale; }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // The world scale as far as it can be told apart from rotation (exact without skew).
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const;
  glm::vec3 up() const;
  glm::vec3 right() const;

  // Turns the object so that its forward axis points at `target` (a world point) and its up axis
  // leans towards `worldUp`. Nothing changes when the target is the object's own position.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  // Rotates by `degrees` about `axis`, given in the object's own space.
  void Rotate(const glm::vec3& axis, float degrees);

  // The local position, rotation and scale as one matrix (from this object's space to its
  // parent's).
  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
  glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

  // Sets position, rotation and scale in world space at once (used when the parent changes).
  void SetWorldPlacement(const glm::vec3& position, const glm::quat& rotation,
                         const glm::vec3& scale);

 private:
  GameObject* owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

// The Euler angles in degrees of a rotation (the inverse of Euler in engine/maths/rotation.h),
// each in [0, 360), with the x angle in [0, 90] or [270, 360).
glm::vec3 RotationToEuler(const glm::quat& rotation);

}  // namespace tessaro::engine

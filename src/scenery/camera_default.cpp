/*
 * Runs the orbit camera in three steps per frame: input changes the angles and the desired
 * distance, these give a desired position, and the real position is eased towards it. Each step
 * reads what the one before wrote, so their order matters. The velocity members carry the
 * smoothing state from frame to frame.
 */
#include "scenery/camera_default.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/maths/rotation.h"
#include "engine/maths/smooth_damp.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace tessaro {
namespace {

constexpr float kStartPitch = 10.0f;
constexpr float kWheelDeadZone = 0.01f;

}  // namespace

void CameraDefault::Start() {
  // Clamped before it is copied, so Reset also returns to a distance within the limits; with the
  // defaults, 0 becomes 3.
  Distance = std::clamp(Distance, DistanceMin, DistanceMax);
  startingDistance = Distance;
  desiredDistance = Distance;
  mouseX = 0.0f;
  mouseY = kStartPitch;
}

void CameraDefault::Reset() {
  mouseX = 0.0f;
  mouseY = kStartPitch;
  // Distance jumps at once, but position is left alone, so the camera still glides back.
  Distance = startingDistance;
  desiredDistance = startingDistance;
}

void CameraDefault::LateUpdate() {
  if (!TargetLookAt) return;
  HandlePlayerInput();
  CalculateDesiredPosition();
  UpdatePosition();
}

void CameraDefault::HandlePlayerInput() {
  const engine::Input& input = engine::Input::Shared();
  if (input.GetMouseButton(0)) {
    mouseX += input.GetAxis("Mouse X") * X_MouseSensitivity;
    mouseY -= input.GetAxis("Mouse Y") * Y_MouseSensitivity;
  }
  // Runs even without a drag, so the pitch respects the limits from the first frame.
  mouseY = ClampAngle(mouseY, Y_MinLimit, Y_MaxLimit);

  const float wheel = input.GetAxis("Mouse ScrollWheel");
  if (wheel < -kWheelDeadZone || wheel > kWheelDeadZone) {
    // From where the distance is now, not from the previous aim, so that turning the wheel back
    // stops the zoom at once.
    desiredDistance = std::clamp(Distance - wheel * MouseWheelSensitivity, DistanceMin, DistanceMax);
  }
}

void CameraDefault::CalculateDesiredPosition() {
  const float dt = scene().clock().deltaTime;
  Distance = engine::SmoothDamp(Distance, desiredDistance, velocityDistance, DistanceSmooth, dt);
  desiredPosition = CalculatePosition(mouseY, mouseX, Distance);
}

void CameraDefault::UpdatePosition() {
  const float dt = scene().clock().deltaTime;
  position.x = engine::SmoothDamp(position.x, desiredPosition.x, velX, X_Smooth, dt);
  position.y = engine::SmoothDamp(position.y, desiredPosition.y, velY, Y_Smooth, dt);
  position.z = engine::SmoothDamp(position.z, desiredPosition.z, velZ, X_Smooth, dt);
  transform().SetPosition(position);
  // Must follow SetPosition, as the direction to the target depends on where the camera now
  // stands.
  transform().LookAt(TargetLookAt->transform());
}

glm::vec3 CameraDefault::CalculatePosition(float rotationX, float rotationY,
                                           float distance) const {
  // With both angles 0 and distance 5 the offset is (0, 0, -5). The target must be set; LateUpdate
  // checks this before calling.
  const glm::vec3 offset = engine::Euler(rotationX, rotationY, 0.0f) * glm::vec3(0, 0, -distance);
  return TargetLookAt->transform().position() + offset;
}

float CameraDefault::ClampAngle(float angle, float min, float max) {
  // An angle of 725 becomes 365, then 5, before the limits apply.
  while (angle < -360.0f || angle > 360.0f) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
  }
  return std::clamp(angle, min, max);
}

}  // namespace tessaro

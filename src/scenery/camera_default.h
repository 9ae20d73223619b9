#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

// An orbit camera: circles `TargetLookAt` at a distance and looks at it. Dragging with the primary
// pointer button turns the view around the target (yaw freely, pitch between the limits), the
// wheel moves it nearer or farther, and distance and position follow on springs.
class CameraDefault : public engine::Component {
 public:
  engine::ObjectRef TargetLookAt;  // without a target the camera stays where it is
  float Distance = 0.0f;           // the current, smoothed distance
  float DistanceMin = 3.0f;
  float DistanceMax = 10.0f;
  float X_MouseSensitivity = 5.0f;     // degrees of yaw per unit of "Mouse X"
  float Y_MouseSensitivity = 5.0f;     // degrees of pitch per unit of "Mouse Y"
  float MouseWheelSensitivity = 5.0f;  // units of distance per unit of "Mouse ScrollWheel"
  float Y_MinLimit = -40.0f;           // degrees
  float Y_MaxLimit = 80.0f;            // degrees
  float DistanceSmooth = 0.05f;        // seconds
  glm::vec3 desiredPosition{0.0f};
  float X_Smooth = 0.05f;  // seconds, for x and z alike
  float Y_Smooth = 0.1f;   // seconds

  template <class Visit>
  void Fields(Visit& v) {
    v("TargetLookAt", TargetLookAt);
    v("Distance", Distance);
    v("DistanceMin", DistanceMin);
    v("DistanceMax", DistanceMax);
    v("X_MouseSensitivity", X_MouseSensitivity);
    v("Y_MouseSensitivity", Y_MouseSensitivity);
    v("MouseWheelSensitivity", MouseWheelSensitivity);
    v("Y_MinLimit", Y_MinLimit);
    v("Y_MaxLimit", Y_MaxLimit);
    v("DistanceSmooth", DistanceSmooth);
    v("desiredPosition", desiredPosition);
    v("X_Smooth", X_Smooth);
    v("Y_Smooth", Y_Smooth);
  }

  // The target's position plus (0, 0, -distance) turned by pitch `rotationX` and yaw
  // `rotationY`, in degrees.
  glm::vec3 CalculatePosition(float rotationX, float rotationY, float distance) const;
  // Unwraps `angle` by whole turns into [-360, 360], then clamps it to [min, max].
  static float ClampAngle(float angle, float min, float max);
  // Back to yaw 0, pitch 10 and the distance the scene started with.
  void Reset();

  float yaw() const { return mouseX; }
  float pitch() const { return mouseY; }
  float targetDistance() const { return desiredDistance; }
  const glm::vec3& smoothedPosition() const { return position; }

  void Start() override;
  // After every other per-frame step, so that the view follows this frame's moves of the target.
  void LateUpdate() override;

 private:
  void HandlePlayerInput();
  void CalculateDesiredPosition();
  void UpdatePosition();

  float mouseX = 0.0f;
  float mouseY = 0.0f;
  float startingDistance = 0.0f;
  float desiredDistance = 0.0f;
  float velocityDistance = 0.0f;
  float velX = 0.0f;
  float velY = 0.0f;
  float velZ = 0.0f;
  glm::vec3 position{0.0f};
};

}  // namespace tessaro

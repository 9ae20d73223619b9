/*
 * Each frame the camera's position is turned into yaw, pitch and distance about the tour's centre,
 * changed by the pointer and wheel, clamped and turned back into a position. No orbit state is
 * kept between frames. Only the position is set here; MoveCamera's LateUpdate turns the camera
 * afterwards.
 */
#include "presentation/orbit_camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "presentation/move_to_target.h"

namespace tessaro {
namespace {

// The input's pointer axes move 0.1 a pixel.
constexpr float kPixelsPerAxis = 10.0f;
constexpr int kOrbitButton = 1;  // the right mouse button

}  // namespace

void OrbitCamera::Start() {
  tour_ = GetComponent<MoveCamera>();
}

void OrbitCamera::Update() {
  if (!tour_ || !tour_->center) return;
  // The opening flight has the camera until its animation hands it to the tour.
  if (tour_->ani && tour_->ani->enabled()) return;
  const engine::Input& input = engine::Input::Shared();
  const bool dragging = input.GetMouseButton(kOrbitButton);
  const float notches = input.GetAxis("Mouse ScrollWheel") * kPixelsPerAxis;
  // Without input Stand must not run, since it would stop a glide under way.
  if (!dragging && notches == 0.0f) return;
  const glm::vec3 centre = tour_->center->transform().position();
  Place place = PlaceNow(centre);
  if (dragging) {
    place.yaw += input.GetAxis("Mouse X") * kPixelsPerAxis * degreesPerPixel;
    place.pitch -= input.GetAxis("Mouse Y") * kPixelsPerAxis * degreesPerPixel;
  }
  // Notches multiply: at 0.1 a notch, two notches take 20 to 16.2, and two the other way take it
  // back.
  place.distance *= std::pow(1.0f - zoomPerNotch, notches);
  Stand(place, centre);
}

OrbitCamera::Place OrbitCamera::PlaceNow(const glm::vec3& centre) const {
  const glm::vec3 offset = transform().position() - centre;
  const float across = std::hypot(offset.x, offset.z);
  // An offset of (0, 3, -4) gives yaw 0, pitch about 36.9 and distance 5.
  return {glm::degrees(std::atan2(offset.x, -offset.z)), glm::degrees(std::atan2(offset.y, across)),
          glm::length(offset)};
}

void OrbitCamera::Stand(const Place& place, const glm::vec3& centre) {
  const float yaw = glm::radians(std::clamp(place.yaw, -maxYaw, maxYaw));
  const float pitch = glm::radians(std::clamp(place.pitch, minPitch, maxPitch));
  const float distance = std::clamp(place.distance, minDistance, maxDistance);
  const glm::vec3 direction{std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                            -std::cos(pitch) * std::cos(yaw)};
  transform().SetPosition(centre + direction * distance);
  // Cleared directly, not through MoveFinished, so no arrival is reported for the broken-off
  // glide.
  if (tour_->mtt) tour_->mtt->move = false;
  tour_->LeaveRing();
}

}  // namespace tessaro

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "presentation/move_camera.h"

namespace tessaro {

// Turns the camera round the tour's centre while the right mouse button is dragged, within pitch
// and yaw limits, and moves it nearer or farther with the wheel, within distance limits. It sits
// beside the camera's MoveCamera: an orbit starts from wherever the tour left the camera, stops a
// glide under way, and tells the tour it has left its ring, so that View returns the camera to the
// tour's viewpoint. Nothing happens during the opening flight.
//
// Yaw is measured round the vertical from the player's side of the board (-z), positive to the
// right; pitch is the height above the board's plane; both in degrees.
class OrbitCamera : public engine::Component {
 public:
  float minPitch = 25.0f;
  float maxPitch = 85.0f;
  float maxYaw = 90.0f;  // either side of the player's side
  float minDistance = 8.0f;
  float maxDistance = 20.0f;
  float degreesPerPixel = 0.3f;
  float zoomPerNotch = 0.1f;  // the share of the distance one notch of the wheel takes off

  template <class Visit>
  void Fields(Visit& v) {
    v("minPitch", minPitch);
    v("maxPitch", maxPitch);
    v("maxYaw", maxYaw);
    v("minDistance", minDistance);
    v("maxDistance", maxDistance);
    v("degreesPerPixel", degreesPerPixel);
    v("zoomPerNotch", zoomPerNotch);
  }

  void Start() override;
  // Before MoveCamera's LateUpdate, which faces the centre.
  void Update() override;

 private:
  // Where the camera stands round the centre.
  struct Place {
    float yaw = 0.0f;
    float pitch = 0.0f;
    float distance = 0.0f;
  };

  // The camera's place now, brought within the limits.
  Place PlaceNow(const glm::vec3& centre) const;
  void Stand(const Place& place, const glm::vec3& centre);

  engine::ComponentRef<MoveCamera> tour_;
};

}  // namespace tessaro

#pragma once

#include <SDL.h>

#include <glm/vec3.hpp>
#include <optional>

namespace tessaro::engine {

// The device's acceleration in g, as the input service expects it (a phone lying face up reads
// (0, 0, -1)): from SDL's first accelerometer where the device has one, else made up from the
// arrow keys, as if the phone lay face up and the keys tilted it: right and left dip its right or
// left edge, up and down its top or bottom edge.
class Accelerometer {
 public:
  Accelerometer();
  ~Accelerometer();
  Accelerometer(const Accelerometer&) = delete;
  Accelerometer& operator=(const Accelerometer&) = delete;

  // The reading now, when it differs from the one returned before.
  std::optional<glm::vec3> ChangedReading();

 private:
  glm::vec3 Reading() const;

  SDL_Sensor* sensor_ = nullptr;
  std::optional<glm::vec3> last_;
};

// An SDL accelerometer reading (m/s², the force that holds the device up) in g of acceleration.
glm::vec3 AccelerationFromSensor(const float metresPerSecondSquared[3]);

// The reading of a phone lying face up, tilted by the arrow keys held.
glm::vec3 AccelerationFromArrowKeys(bool left, bool right, bool up, bool down);

}  // namespace tessaro::engine

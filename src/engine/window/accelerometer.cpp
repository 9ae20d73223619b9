/*
 * Gives the tilt of the device in g, from an SDL sensor or from the arrow keys. ChangedReading
 * takes a fresh Reading and hands it out unless it equals the last one, so the first call gives a
 * value whatever it is. Reading falls back to the keys when no sensor was opened or its data
 * cannot be read.
 */
#include "engine/window/accelerometer.h"

#include <cmath>

namespace tessaro::engine {
namespace {

// How far a held arrow key tilts the phone: the sine of the angle.
constexpr float kTilt = 0.5f;

SDL_Sensor* OpenFirstAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  }
  return nullptr;
}

float Axis(bool negative, bool positive) {
  return (positive ? kTilt : 0.0f) - (negative ? kTilt : 0.0f);
}

}  // namespace

Accelerometer::Accelerometer() : sensor_(OpenFirstAccelerometer()) {}

Accelerometer::~Accelerometer() {
  // The sensor is closed before the subsystem it belongs to is shut down.
  if (sensor_ != nullptr) SDL_SensorClose(sensor_);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

std::optional<glm::vec3> Accelerometer::ChangedReading() {
  const glm::vec3 now = Reading();
  if (last_ && *last_ == now) return std::nullopt;
  last_ = now;
  return now;
}

glm::vec3 Accelerometer::Reading() const {
  if (sensor_ != nullptr) {
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(sensor_, data, 3) == 0) return AccelerationFromSensor(data);
  }
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  return AccelerationFromArrowKeys(keys[SDL_SCANCODE_LEFT], keys[SDL_SCANCODE_RIGHT],
                                   keys[SDL_SCANCODE_UP], keys[SDL_SCANCODE_DOWN]);
}

glm::vec3 AccelerationFromSensor(const float metresPerSecondSquared[3]) {
  // The sign turns because a phone lying face up at rest measures about +9.81 upwards, which must
  // become (0, 0, -1).
  return -glm::vec3(metresPerSecondSquared[0], metresPerSecondSquared[1],
                    metresPerSecondSquared[2]) /
         SDL_STANDARD_GRAVITY;
}

glm::vec3 AccelerationFromArrowKeys(bool left, bool right, bool up, bool down) {
  const float x = Axis(left, right);
  const float y = Axis(down, up);
  // The third part makes the length 1: right alone gives (0.5, 0, -0.866), right and up give (0.5,
  // 0.5, -0.707). The root stays real, as x² + y² is at most 0.5. Opposite keys cancel out.
  return {x, y, -std::sqrt(1.0f - x * x - y * y)};
}

}  // namespace tessaro::engine

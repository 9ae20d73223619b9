#pragma once

#include <glm/vec3.hpp>
#include <limits>

namespace tessaro::engine {

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// Critically damped spring smoothing: moves `current` towards `target`, arriving in roughly
// `smoothTime` seconds, without overshooting it. `velocity` is the spring's state; keep it from
// frame to frame. The change per second never exceeds `maxSpeed`. A frame of no time (or of
// negative time) changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kNoSpeedLimit);

// The same spring for points: the limit applies to the length of the change.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime, float maxSpeed = kNoSpeedLimit);

}  // namespace tessaro::engine

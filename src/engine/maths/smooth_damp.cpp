#include "engine/maths/smooth_damp.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace tessaro::engine {
namespace {

// A spring shorter than this would make the step unstable.
constexpr float kShortestSmoothTime = 0.0001f;

float LimitLength(float change, float maxLength) {
  return std::clamp(change, -maxLength, maxLength);
}

glm::vec3 LimitLength(const glm::vec3& change, float maxLength) {
  const float length = glm::length(change);
  return length > maxLength ? change * (maxLength / length) : change;
}

float Dot(float a, float b) {
  return a * b;
}
float Dot(const glm::vec3& a, const glm::vec3& b) {
  return glm::dot(a, b);
}

// One frame of the spring (omega = 2 / smoothTime), with exp(-omega * dt) taken by its usual
// polynomial approximation. Shared by the number and the point form.
template <class Value>
Value SpringStep(const Value& current, const Value& target, Value& velocity, float smoothTime,
                 float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(kShortestSmoothTime, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Value change = LimitLength(current - target, maxSpeed * smoothTime);
  const Value reachable = current - change;
  const Value pull = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * pull) * decay;
  const Value next = reachable + (change + pull) * decay;
  if (Dot(target - current, next - target) > 0.0f) {  // passed the target: stop on it
    velocity = Value(0.0f);
    return target;
  }
  return next;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  return SpringStep(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime, float maxSpeed) {
  return SpringStep(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace tessaro::engine

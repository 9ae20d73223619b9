/*
 * Checks the damped spring that moves a number or a point towards a target, frame by frame. The
 * caller keeps the velocity and passes it back in, so a run of frames is one motion only while the
 * same variable is reused. The number form is held against the exact spring formula, then against
 * its limits: no overshoot, a top speed, frames without time and a smooth time of zero. The point
 * form must match it along a straight line.
 */
#include "engine/maths/smooth_damp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

namespace tessaro::engine {
namespace {

// Short enough for the stepped motion to stay within 0.01 of the exact curve.
constexpr float kFrame = 1.0f / 240.0f;

// Runs the spring from 1 towards 0, starting at rest, for `seconds` of short frames.
float SpringFromOne(float smoothTime, float seconds, float maxSpeed = kNoSpeedLimit) {
  float value = 1.0f;
  float velocity = 0.0f;
  // Rounded, not cut off, because a quotient such as 0.3 / kFrame may come out just below 72 and
  // would lose a frame.
  for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
    value = SmoothDamp(value, 0.0f, velocity, smoothTime, kFrame, maxSpeed);
  }
  return value;
}

struct SpringCase {
  float smoothTime;
  float seconds;
};

class CriticallyDamped : public testing::TestWithParam<SpringCase> {};

// From rest, a critically damped spring of rate w = 2 / smoothTime leaves (1 + w t) e^(-w t) of
// the distance after t seconds.
TEST_P(CriticallyDamped, FollowsTheSpringCurve) {
  const auto [smoothTime, seconds] = GetParam();
  // For a smooth time of 0.3 after 0.3 seconds, w t is 2 and 3 * e^-2, about 0.406, of the
  // distance is left.
  const float w = 2.0f / smoothTime;
  const float expected = (1.0f + w * seconds) * std::exp(-w * seconds);
  EXPECT_NEAR(SpringFromOne(smoothTime, seconds), expected, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Springs, CriticallyDamped,
                         testing::Values(SpringCase{0.3f, 0.1f}, SpringCase{0.3f, 0.3f},
                                         SpringCase{0.3f, 0.9f}, SpringCase{0.05f, 0.05f},
                                         SpringCase{1.0f, 2.0f}));

TEST(SmoothDamp, ApproachesWithoutPassingTheTarget) {
  float value = 5.0f;
  float velocity = 0.0f;
  // Ten seconds at a smooth time of 0.2, long enough to settle. The value falls from 5 to 2, so
  // passing the target would mean dropping below 2.
  for (int frame = 0; frame < 600; ++frame) {
    const float next = SmoothDamp(value, 2.0f, velocity, 0.2f, 1.0f / 60.0f);
    ASSERT_LE(next, value);
    ASSERT_GE(next, 2.0f);
    value = next;
  }
  EXPECT_NEAR(value, 2.0f, 1e-4f);
}

TEST(SmoothDamp, StopsOnTheTargetWhenAFrameWouldPassIt) {
  // At 50 units a second, a frame of 0.1 would carry the value far past the 0.1 that is left. The
  // velocity must drop to zero too, or the next frame would leave the target again.
  float velocity = 50.0f;
  EXPECT_EQ(SmoothDamp(0.9f, 1.0f, velocity, 0.5f, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, MaxSpeedLimitsTheTravel) {
  float value = 0.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    value = SmoothDamp(value, 100.0f, velocity, 0.1f, 1.0f / 60.0f, 1.0f);
  }
  // Two seconds at no more than 1 unit a second allow 2 units, less what speeding up from rest
  // costs.
  EXPECT_GT(value, 1.5f);
  EXPECT_LE(value, 2.0f);
  EXPECT_GT(velocity, 0.8f);
  EXPECT_LE(velocity, 1.0f);
}

TEST(SmoothDamp, FrameWithoutTimeChangesNothing) {
  for (const float dt : {0.0f, -0.02f}) {
    float velocity = 3.0f;
    // The value already sits on its target, yet its velocity must survive: a frame without time is
    // no arrival.
    EXPECT_EQ(SmoothDamp(1.0f, 1.0f, velocity, 0.3f, dt), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
    glm::vec3 velocity3(3.0f);
    EXPECT_EQ(SmoothDamp(glm::vec3(1.0f), glm::vec3(1.0f), velocity3, 0.3f, dt), glm::vec3(1.0f));
    EXPECT_EQ(velocity3, glm::vec3(3.0f));
  }
}

TEST(SmoothDamp, ZeroSmoothTimeArrivesInOneFrame) {
  float velocity = 0.0f;
  // The spring's rate is 2 / smoothTime, so zero needs a floor or a case of its own to keep the
  // velocity finite.
  EXPECT_NEAR(SmoothDamp(0.0f, 4.0f, velocity, 0.0f, 1.0f / 60.0f), 4.0f, 1e-3f);
  EXPECT_TRUE(std::isfinite(velocity));
}

TEST(SmoothDampPoint, MovesAlongTheStraightLineAndMatchesTheNumberForm) {
  const glm::vec3 target(3.0f, -6.0f, 2.0f);
  glm::vec3 point(0.0f);
  glm::vec3 velocity(0.0f);
  float along = 0.0f;
  float speed = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    point = SmoothDamp(point, target, velocity, 0.4f, 1.0f / 60.0f);
    along = SmoothDamp(along, 7.0f, speed, 0.4f, 1.0f / 60.0f);  // |target| = 7
  }
  EXPECT_NEAR(glm::length(point), along, 1e-4f);
  // The cross product is zero when the point lies on the line from the origin through the target.
  EXPECT_NEAR(glm::length(glm::cross(point, target)), 0.0f, 1e-4f);
}

TEST(SmoothDampPoint, MaxSpeedLimitsTheLengthNotEachAxis) {
  glm::vec3 point(0.0f);
  glm::vec3 velocity(0.0f);
  for (int frame = 0; frame < 120; ++frame) {
    point = SmoothDamp(point, glm::vec3(100.0f, 100.0f, 0.0f), velocity, 0.1f, 1.0f / 60.0f, 1.0f);
  }
  // A limit on each axis alone would let the point get up to 2 * sqrt(2), about 2.83, from the
  // start.
  EXPECT_LE(glm::length(point), 2.0f);
  EXPECT_NEAR(point.x, point.y, 1e-5f);
}

TEST(SmoothDampPoint, StopsOnTheTargetWhenAFrameWouldPassIt) {
  glm::vec3 velocity(0.0f, 0.0f, 40.0f);
  EXPECT_EQ(
      SmoothDamp(glm::vec3(0.0f, 0.0f, 0.9f), glm::vec3(0.0f, 0.0f, 1.0f), velocity, 0.5f, 0.1f),
      glm::vec3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(velocity, glm::vec3(0.0f));
}

}  // namespace
}  // namespace tessaro::engine

// The orbit camera through the engine's input: start, dragging, the wheel and the springs.
#include "scenery/camera_default.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/maths/rotation.h"
#include "engine/scene/transform.h"
#include "played_scene.h"

namespace tessaro {
namespace {

using engine::InputEvent;
using engine::PointerMoved;
using engine::PointerPressed;
using engine::WheelScrolled;

// "Mouse X" and "Mouse Y" are 0.1 per pixel, "Mouse ScrollWheel" 0.1 per notch; screen y grows
// downwards, "Mouse Y" upwards.
PointerMoved Drag(float axisX, float axisY) {
  // Drag(2, 1) is a move of 20 pixels to the right and 10 up. Only the movement varies; the
  // reported position stays the same.
  return {{640, 360}, {axisX * 10.0f, -axisY * 10.0f}};
}
// Wheel(0.4f) is four notches; a positive turn brings the camera nearer.
WheelScrolled Wheel(float axis) {
  return {axis * 10.0f};
}

// A camera orbiting a target at (2, 1, 4).
class CameraDefaultTest : public ::testing::Test {
 protected:
  static constexpr glm::vec3 kTarget{2, 1, 4};

  CameraDefaultTest() {
    target.transform().SetPosition(kTarget);
    camera.TargetLookAt = &target;
  }
  // The distance has to be set before the scene begins, because the start brings it into the range
  // 3 to 10 and keeps the result for Reset().
  void Begin(float distance) {
    camera.Distance = distance;
    scene.Begin();
  }

  testing::PlayedScene scene;
  engine::GameObject& target = scene.Create("Target");
  CameraDefault& camera = *scene.Create("Camera").AddComponent<CameraDefault>();
};

TEST_F(CameraDefaultTest, StartsAtTheNearestDistanceAndPitchTenAndSettlesWhereTheOrbitSays) {
  Begin(0.0f);
  scene.Quiet();
  EXPECT_FLOAT_EQ(camera.Distance, 3.0f);
  EXPECT_FLOAT_EQ(camera.pitch(), 10.0f);
  EXPECT_FLOAT_EQ(camera.yaw(), 0.0f);

  // Gives the springs time to come to rest, as the position only approaches the orbit point frame
  // by frame.
  scene.Quiet(120);
  // Pitch 10 lifts the camera above the target, in front of it along -z.
  const glm::vec3 expected = kTarget + engine::Euler(10, 0, 0) * glm::vec3(0, 0, -3);
  // The sine of 10 degrees is 0.17365, so the camera stands about 0.52 above the target.
  EXPECT_NEAR(expected.y - kTarget.y, 3.0f * 0.17365f, 1e-4f);
  const engine::Transform& placed = camera.transform();
  EXPECT_NEAR(glm::distance(placed.position(), expected), 0.0f, 1e-3f);
  // A dot product of 1 between two unit vectors means that the camera looks straight at the
  // target.
  EXPECT_NEAR(glm::dot(placed.forward(), glm::normalize(kTarget - expected)), 1.0f, 1e-5f);
}

TEST_F(CameraDefaultTest, DistanceBeyondTheFarthestStartsAtTheFarthestAndResetReturnsThere) {
  Begin(25.0f);
  scene.Play({PointerPressed{0, {640, 360}}, Drag(4, 3), Wheel(0.4f)});
  // The start is cut from 25 to 10, and the wheel takes off 0.4 x 5 = 2.
  EXPECT_FLOAT_EQ(camera.targetDistance(), 8.0f);
  camera.Reset();
  EXPECT_FLOAT_EQ(camera.Distance, 10.0f);
  EXPECT_FLOAT_EQ(camera.targetDistance(), 10.0f);
  EXPECT_FLOAT_EQ(camera.yaw(), 0.0f);
  EXPECT_FLOAT_EQ(camera.pitch(), 10.0f);
}

TEST_F(CameraDefaultTest, DragTurnsYawWithoutBoundAndPitchOnlyWithinItsLimits) {
  Begin(5.0f);
  scene.Play({Drag(3, 3)});  // not held: nothing turns
  EXPECT_FLOAT_EQ(camera.yaw(), 0.0f);
  EXPECT_FLOAT_EQ(camera.pitch(), 10.0f);

  // No release follows, so the button stays held through the drags in the loop below.
  scene.Play({PointerPressed{0, {640, 360}}, Drag(2, 1)});
  EXPECT_FLOAT_EQ(camera.yaw(), 10.0f);   // 2 x 5 degrees
  EXPECT_FLOAT_EQ(camera.pitch(), 5.0f);  // the pointer moved up: the camera goes lower
  float lowest = camera.pitch();
  float highest = camera.pitch();
  for (int frame = 0; frame < 30; ++frame) {
    // Each step asks for 250 degrees of pitch, far past either limit: the first 15 frames press
    // against the lower one, the rest against the upper. Yaw gains 10 x 5 = 50 degrees in each
    // frame.
    scene.Play({Drag(10, frame < 15 ? 50.0f : -50.0f)});
    lowest = std::min(lowest, camera.pitch());
    highest = std::max(highest, camera.pitch());
  }
  EXPECT_FLOAT_EQ(lowest, -40.0f);
  EXPECT_FLOAT_EQ(highest, 80.0f);
  EXPECT_FLOAT_EQ(camera.yaw(), 10.0f + 30 * 50.0f);
}

TEST_F(CameraDefaultTest, WheelAimsFromTheCurrentDistanceWithinTheLimits) {
  // The aim is start - wheel x 5, held between 3 and 10: 5 - 0.02 x 5 = 4.9, while 4 - 2 x 5 = -6
  // becomes 3.
  struct Case {
    float start;
    float wheel;
    float aim;
  } cases[] = {
      {5, 0.01f, 5},  {5, -0.01f, 5},  // at the dead zone's edge: no change
      {5, 0.02f, 4.9f}, {5, -0.02f, 5.1f}, {3, 0.02f, 3}, {10, -0.02f, 10}, {4, 2.0f, 3},
  };
  for (const Case& c : cases) {
    // A scene of its own for each case, so no spring or aim carries over from the case before.
    testing::PlayedScene played;
    engine::GameObject& aim = played.Create("Target");
    auto& orbit = *played.Create("Camera").AddComponent<CameraDefault>();
    orbit.TargetLookAt = &aim;
    orbit.Distance = c.start;
    played.Begin();
    played.Play({Wheel(c.wheel)});
    EXPECT_NEAR(orbit.targetDistance(), c.aim, 1e-5f) << c.start << " " << c.wheel;
  }
}

TEST_F(CameraDefaultTest, SecondWheelTurnAimsFromWhereTheSpringHasGotTo) {
  Begin(8.0f);
  scene.Play({Wheel(0.2f)});  // aim 7
  scene.Play({});
  const float between = camera.Distance;
  ASSERT_LT(between, 8.0f);
  ASSERT_GT(between, 7.0f);
  scene.Play({Wheel(0.2f)});
  // The second turn counts from the distance reached so far, not from the pending aim, which would
  // give 7 - 1 = 6.
  EXPECT_NEAR(camera.targetDistance(), between - 1.0f, 1e-5f);
}

TEST_F(CameraDefaultTest, DepthFollowsAsFastAsTheSidewaysAndHeightMoreSlowly) {
  Begin(3.0f);  // from the origin towards (2, 1.52, 1.05)
  // Few enough frames that the springs are still under way; once settled, the three shares would
  // all be 1 and show no difference.
  scene.Quiet(3);
  const glm::vec3 aim = camera.desiredPosition;
  const glm::vec3 moved = camera.smoothedPosition();
  ASSERT_GT(aim.x, 1.0f);
  ASSERT_GT(aim.y, 1.0f);
  ASSERT_GT(aim.z, 1.0f);
  // The camera starts at the origin, so position divided by aim is the part of the way covered on
  // each axis. The checks above keep the divisors well away from zero.
  const glm::vec3 share = moved / aim;
  EXPECT_NEAR(share.z, share.x, 1e-5f);
  EXPECT_LT(share.y, share.x - 0.1f);
  EXPECT_EQ(camera.transform().position(), moved);
}

// Whole turns come off only beyond 360 degrees either way: 725 - 720 = 5 and -361 + 360 = -1, but
// 360 itself stays. The limits apply afterwards, so 100 becomes 80.
TEST(ClampAngle, UnwrapsWholeTurnsThenClamps) {
  struct Case {
    float angle, min, max, clamped;
  } cases[] = {
      {725, -40, 80, 5},      {-400, -40, 80, -40}, {1085, -40, 80, 5}, {30, -40, 80, 30},
      {100, -40, 80, 80},     {-300, -400, 400, -300},  // within a turn: not unwrapped
      {360, -400, 400, 360},  {-361, -400, 400, -1},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(CameraDefault::ClampAngle(c.angle, c.min, c.max), c.clamped) << c.angle;
  }
}

TEST(CameraDefaultWithoutTarget, StaysWhereItIs) {
  testing::PlayedScene scene;
  auto& camera = *scene.Create("Camera").AddComponent<CameraDefault>();
  camera.transform().SetPosition({1, 2, 3});
  scene.Begin();
  // This input would turn and zoom a camera that has a target; without one, even the yaw must stay
  // at 0.
  scene.Play({engine::PointerPressed{0, {640, 360}}, Drag(5, 5), Wheel(1)});
  scene.Quiet(10);
  EXPECT_EQ(camera.transform().position(), glm::vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(camera.yaw(), 0.0f);
}

}  // namespace
}  // namespace tessaro

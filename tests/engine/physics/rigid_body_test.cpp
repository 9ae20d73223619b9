/*
 * Checks how bodies move under gravity, forces, bounces and layer rules, and how they react when
 * settings, transforms or colliders change between steps. Tests place colliders through the
 * fixture, turn some into bodies, advance time with Steps at 0.02 s each and compare positions and
 * velocities with values worked out by hand. Tolerances allow for the error of stepping and of
 * contacts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "physics_fixture.h"

namespace tessaro::engine {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, FirstColliderInstallsTheWorld) {
  // Beginning the scene does not create a world; adding the first collider does.
  EXPECT_EQ(RigidBodyWorld::Find(scene), nullptr);
  Ground();
  EXPECT_NE(RigidBodyWorld::Find(scene), nullptr);
}

TEST_F(RigidBodyTest, SphereFallsOntoTheGroundAndRests) {
  Ground();
  SphereCollider& ball = Ball("Ball", {0, 3, 0});
  RigidBody& body = Body(ball);
  const Transform& place = ball.transform();

  Steps(25);  // half a second of free fall: y = 3 - g t^2 / 2
  // 25 steps are 0.5 s, so the drop is 0.5 * 9.81 * 0.25 = 1.23 and the height about 1.77. The
  // speed by then is about 4.9 downwards.
  EXPECT_NEAR(place.position().y, 3.0f - 0.5f * 9.81f * 0.25f, 0.1f);
  EXPECT_LT(body.velocity().y, -4.0f);

  Steps(150);
  // At rest the centre is one radius, 0.5, above the ground's top face at y = 0.
  EXPECT_NEAR(place.position().y, 0.5f, 0.02f);
  EXPECT_NEAR(place.position().x, 0.0f, 1e-3f);
  EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

TEST_F(RigidBodyTest, BouncyBallBouncesLowerEachTime) {
  Ground().bounciness = 0.8f;
  SphereCollider& ball = Ball("Ball", {0, 2, 0});
  ball.bounciness = 0.8f;
  RigidBody& body = Body(ball);

  std::vector<float> peaks;  // the highest point after each bounce
  bool rising = false;
  for (int step = 0; step < 200; ++step) {
    Steps(1);
    // A turn from not rising to rising is a bounce and opens a new entry. It must come before
    // `rising` is updated, which would hide the turn; the 0 is raised by the line that keeps the
    // maximum.
    if (!rising && body.velocity().y > 0.0f) peaks.push_back(0.0f);
    rising = body.velocity().y > 0.0f;
    if (rising) peaks.back() = std::max(peaks.back(), ball.transform().position().y);
  }
  ASSERT_GE(peaks.size(), 3u);
  EXPECT_LT(peaks[0], 2.0f);
  EXPECT_GT(peaks[0], 1.0f);
  EXPECT_LT(peaks[1], peaks[0]);
  EXPECT_LT(peaks[2], peaks[1]);
}

struct ForceCase {
  ForceMode mode;
  glm::vec3 instantChange;  // seen in velocity() before the step
  // Measured against the starting velocity, and expected to be the same after a second step.
  glm::vec3 changeAfterStep;
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// A 2 kg body without gravity is pushed with (4, 0, -2) once; each mode reads it its own way.
TEST_P(ForceModeTest, ChangesVelocityAsTheModeSays) {
  const ForceCase& expected = GetParam();
  RigidBody& body = Body(Ball("Ball", {0, 0, 0}));
  body.mass = 2.0f;
  body.useGravity = false;
  // A starting velocity other than zero shows that a push adds to the motion instead of replacing
  // it; it is subtracted again below.
  body.SetVelocity({1, 0, 0});

  body.AddForce({4, 0, -2}, expected.mode);
  const glm::vec3 instant = body.velocity() - glm::vec3(1, 0, 0);
  Steps(1);
  const glm::vec3 afterOneStep = body.velocity() - glm::vec3(1, 0, 0);
  Steps(1);  // a force lasts one step
  const glm::vec3 afterTwoSteps = body.velocity() - glm::vec3(1, 0, 0);

  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(instant[axis], expected.instantChange[axis], 1e-5f) << axis;
    EXPECT_NEAR(afterOneStep[axis], expected.changeAfterStep[axis], 1e-5f) << axis;
    EXPECT_NEAR(afterTwoSteps[axis], expected.changeAfterStep[axis], 1e-5f) << axis;
  }
}

// Force divides by mass and multiplies by the step: 4 / 2 * 0.02 = 0.04. Acceleration leaves out
// the mass: 4 * 0.02 = 0.08. Impulse only divides by mass: 4 / 2 = 2. VelocityChange is taken as
// it is. The first two act during the step, so velocity() shows nothing before it.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{ForceMode::Force, {0, 0, 0}, {0.04f, 0, -0.02f}},
                      ForceCase{ForceMode::Acceleration, {0, 0, 0}, {0.08f, 0, -0.04f}},
                      ForceCase{ForceMode::Impulse, {2, 0, -1}, {2, 0, -1}},
                      ForceCase{ForceMode::VelocityChange, {4, 0, -2}, {4, 0, -2}}));

TEST_F(RigidBodyTest, KinematicBodyIgnoresForcesAndGravityAndFollowsItsTransform) {
  SphereCollider& ball = Ball("Platform", {0, 1, 0});
  RigidBody& body = Body(ball);
  body.isKinematic = true;
  body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
  Steps(10);
  EXPECT_EQ(ball.transform().position(), glm::vec3(0, 1, 0));

  ball.transform().SetPosition({5, 1, 0});
  // No step lies between the move and this cast, so the world must pick up the new place by
  // itself.
  const auto hit = world().Raycast(Ray{{5, 5, 0}, {0, -1, 0}}, 10.0f, ~0u);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &ball);
}

TEST_F(RigidBodyTest, MovingTheTransformTeleportsADynamicBody) {
  RigidBody& body = Body(Ball("Ball", {0, 0, 0}));
  body.useGravity = false;
  body.SetVelocity({1, 0, 0});
  Steps(1);
  // The first step had moved the body to x = 0.02. Setting the position puts x back to 0, so one
  // more step gives 0.02 again, not 0.04, and the velocity is kept.
  body.transform().SetPosition({0, 0, 10});
  Steps(1);
  EXPECT_NEAR(body.transform().position().z, 10.0f, 1e-5f);
  EXPECT_NEAR(body.transform().position().x, 0.02f, 1e-5f);  // one step from the new place
  EXPECT_EQ(body.velocity(), glm::vec3(1, 0, 0));
}

TEST_F(RigidBodyTest, SettingsChangedAtRunTimeTakeEffect) {
  RigidBody& body = Body(Ball("Ball", {0, 0, 0}));
  body.useGravity = false;
  Steps(5);
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
  body.useGravity = true;
  Steps(5);
  // Five steps with gravity are 0.1 s, so the speed is 9.81 * 0.1; the earlier five without it add
  // nothing.
  EXPECT_NEAR(body.velocity().y, -9.81f * 0.1f, 1e-3f);
}

TEST_F(RigidBodyTest, ColliderSwitchedOffLetsTheBodyFallThroughTheGround) {
  Ground();
  SphereCollider& ball = Ball("Ball", {0, 0.5f, 0});
  Body(ball);
  Steps(20);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  // The body stays and gravity still pulls it; only its contact with the ground is lost.
  ball.SetEnabled(false);
  Steps(20);
  EXPECT_LT(ball.transform().position().y, 0.0f);
}

TEST_F(RigidBodyTest, BodyAsleepOnTheGroundFallsWhenTheGroundGoes) {
  for (const bool switchOff : {true, false}) {
    BoxCollider& ground = Ground();
    SphereCollider& ball = Ball("Ball", {0, 0.5f, 0});
    Body(ball);
    // A sleeping body is left out of the simulation until something wakes it, so losing the ground
    // must wake it or it would hang in the air.
    Steps(200);  // long enough to fall asleep
    if (switchOff) {
      ground.SetEnabled(false);
    } else {
      ground.transform().SetPosition({0, -0.5f, 100});
    }
    Steps(20);
    EXPECT_LT(ball.transform().position().y, 0.0f) << (switchOff ? "switched off" : "moved");
    // Both objects go before the next round, which builds a new ground and ball in the same
    // places.
    scene.DestroyImmediate(ground.gameObject());
    scene.DestroyImmediate(ball.gameObject());
  }
}

TEST_F(RigidBodyTest, IgnoredLayerPairsPassThroughEachOther) {
  scene.SetLayerName(8, "Ghosts");
  // The pair has no order: it is set as (0, 8) here and read back as (8, 0) at the end.
  world().IgnoreLayerCollision(0, 8);
  Ground();
  SphereCollider& ghost = Ball("Ghost", {0, 0.5f, 0});
  ghost.gameObject().layer = 8;
  Body(ghost);
  // Stays on layer 0 and is held by the same ground, which shows that only the ignored pair passes
  // through. Three units to the side, it does not touch the ghost.
  SphereCollider& ball = Ball("Ball", {3, 0.5f, 0});
  Body(ball);
  Steps(25);
  EXPECT_LT(ghost.transform().position().y, 0.0f);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  EXPECT_TRUE(world().GetIgnoreLayerCollision(8, 0));
}

}  // namespace
}  // namespace tessaro::engine

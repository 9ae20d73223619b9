/*
 * Checks when trigger volumes report that a collider enters or leaves. The fixture puts a trigger
 * box at the origin and a TriggerLog on its object; a test then moves, disables or destroys other
 * colliders and runs physics steps. Contacts are reported during steps, so a change shows in the
 * logs after the next Steps call. The logs hold the events in the order heard, which lets a test
 * check both their number and their sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_fixture.h"

namespace tessaro::engine {
namespace {

// Writes down the trigger contacts its object hears.
class TriggerLog : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    events.push_back("enter " + other.gameObject().name);
  }
  void OnTriggerExit(Collider& other) override {
    events.push_back("exit " + other.gameObject().name);
  }
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
 protected:
  TriggerTest() {
    volume.isTrigger = true;
    volumeLog = volume.gameObject().AddComponent<TriggerLog>();
  }
  // A ball that flies along x through the volume at 5 units per second, without gravity.
  RigidBody& Flyer(const std::string& name, float startX) {
    SphereCollider& ball = Ball(name, {startX, 0, 0});
    RigidBody& body = Body(ball);
    body.useGravity = false;
    body.SetVelocity({5, 0, 0});
    return body;
  }

  // Spans -1 to 1 on each axis; the positions in the tests are chosen against these faces.
  BoxCollider& volume = Box("Volume", {0, 0, 0}, {2, 2, 2});
  TriggerLog* volumeLog = nullptr;
};

TEST_F(TriggerTest, BodyPassingThroughEntersAndLeavesOnceOnBothSides) {
  RigidBody& flyer = Flyer("Flyer", -3.0f);
  auto* flyerLog = flyer.gameObject().AddComponent<TriggerLog>();

  Steps(20);  // x = -1: the ball's edge has just crossed the volume's face at -1
  EXPECT_EQ(volumeLog->events, Events{"enter Flyer"});
  // The first 20 steps covered 2 units at speed 5, so a step lasts 0.02 s. Another 40 steps add 4
  // units and take the ball from x = -1 to x = 3, past the face at 1.
  Steps(40);  // far beyond the volume, without slowing down
  EXPECT_EQ(volumeLog->events, (Events{"enter Flyer", "exit Flyer"}));
  EXPECT_EQ(flyerLog->events, (Events{"enter Volume", "exit Volume"}));
  EXPECT_NEAR(flyer.velocity().x, 5.0f, 1e-4f);
}

// The crate has no body and jumps between steps. At 0.5 it spans 0 to 1 and enters; at 0.6 it is
// still inside, which must not count as a second entry; at 5 it is out again. Without a step after
// each move the positions in between would go unnoticed.
TEST_F(TriggerTest, ColliderMovedByItsTransformTriggersToo) {
  BoxCollider& crate = Box("Crate", {5, 0, 0}, {1, 1, 1});
  Steps(1);
  crate.transform().SetPosition({0.5f, 0, 0});
  Steps(1);
  crate.transform().SetPosition({0.6f, 0, 0});
  Steps(1);
  crate.transform().SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(volumeLog->events, (Events{"enter Crate", "exit Crate"}));
}

TEST_F(TriggerTest, SwitchingOffInsideLeavesWithTheNextStepAndSwitchingOnEntersAgain) {
  SphereCollider& ball = Ball("Ball", {0, 0, 0});
  auto* ballLog = ball.gameObject().AddComponent<TriggerLog>();
  Steps(1);
  ball.SetEnabled(false);
  Steps(1);
  EXPECT_EQ(volumeLog->events, (Events{"enter Ball", "exit Ball"}));
  EXPECT_EQ(ballLog->events, (Events{"enter Volume", "exit Volume"}));
  Steps(3);
  ball.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(volumeLog->events, (Events{"enter Ball", "exit Ball", "enter Ball"}));

  // An object switched off hears nothing itself; the volume still sees it go.
  ball.gameObject().SetActive(false);
  Steps(1);
  EXPECT_EQ(volumeLog->events.back(), "exit Ball");
  // Still enter, exit, enter: the second exit reached the volume's log alone. Earlier, with just
  // the collider disabled, the ball's log did hear the exit.
  EXPECT_EQ(ballLog->events.size(), 3u);
}

// A handler receives the other collider by reference, and after the destruction there is none to
// pass, so no exit follows the entry.
TEST_F(TriggerTest, ColliderDestroyedInsideIsForgottenQuietly) {
  GameObject& ball = Ball("Ball", {0, 0, 0}).gameObject();
  Steps(1);
  scene.DestroyImmediate(ball);
  Steps(2);
  EXPECT_EQ(volumeLog->events, Events{"enter Ball"});
}

// The floor spans y = -2 to -1 and the neighbour x = 1 to 3, so both share a face with the volume
// but no space.
TEST_F(TriggerTest, FacesThatOnlyTouchAreNotInside) {
  Box("Floor", {0, -1.5f, 0}, {4, 1, 4});  // its top is the volume's bottom face
  Box("Neighbour", {2, 0, 0}, {2, 2, 2});  // side by side
  Steps(2);
  EXPECT_TRUE(volumeLog->events.empty());
}

TEST_F(TriggerTest, DisabledTriggerReportsNothing) {
  volume.SetEnabled(false);
  Ball("Ball", {0, 0, 0});
  Steps(3);
  EXPECT_TRUE(volumeLog->events.empty());
}

TEST_F(TriggerTest, CollidersOfTheVolumesOwnObjectDoNotCount) {
  auto* inner = volume.gameObject().AddComponent<SphereCollider>();
  inner->radius = 0.2f;
  Steps(2);
  EXPECT_TRUE(volumeLog->events.empty());
}

// Both balls enter although the handler disables A during the delivery. Their exits come after
// both entries, once for each ball.
TEST_F(TriggerTest, HandlerThatSwitchesTheOtherColliderOffHearsItLeaveOnce) {
  // The volume swallows whatever enters it.
  class Swallow : public Component {
   public:
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
  };
  volume.gameObject().AddComponent<Swallow>();
  Ball("A", {0, 0, 0});
  Ball("B", {0.2f, 0, 0});
  Steps(2);
  EXPECT_EQ(volumeLog->events, (Events{"enter A", "enter B", "exit A", "exit B"}));
}

}  // namespace
}  // namespace tessaro::engine

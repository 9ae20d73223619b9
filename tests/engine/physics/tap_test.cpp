/*
 * Checks how a tap finds its object and reaches OnTap, using counters on two boxes that lie one
 * behind the other. TapScreenPoint picks an object through the main camera and returns it, or null
 * when nothing is hit. TapObject skips the picking and reports with a bool whether the object
 * could be tapped. DeliverTaps takes its points from an Input, which a scripted source feeds here.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/taps.h"
#include "engine/render/camera.h"
#include "physics_fixture.h"

namespace tessaro::engine {
namespace {

class TapCounter : public Component {
 public:
  void OnTap() override { ++taps; }
  int taps = 0;
};

// A main camera at z = -10 looking along +z at two boxes on its axis, the front one at z = 0 and
// the back one at z = 5, on a screen of 800 x 600 pixels.
class TapTest : public PhysicsTest {
 protected:
  static constexpr glm::vec2 kScreen{800, 600};
  static constexpr glm::vec2 kCentre{400, 300};

  TapTest() {
    GameObject& eye = Place("Camera", {0, 0, -10});
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
  }
  TapCounter& CounterOn(Collider& collider) {
    return *collider.gameObject().AddComponent<TapCounter>();
  }

  // Members are built in this order, before the constructor body: the boxes must stand before
  // CounterOn can reach their objects. The camera follows last, in the body.
  BoxCollider& front = Box("Front", {0, 0, 0}, {1, 1, 1});
  BoxCollider& back = Box("Back", {0, 0, 5}, {4, 4, 1});
  TapCounter& frontTaps = CounterOn(front);
  TapCounter& backTaps = CounterOn(back);
};

TEST_F(TapTest, ScreenPointTapsTheNearestColliderUnderIt) {
  EXPECT_EQ(TapScreenPoint(scene, kCentre, kScreen), &front.gameObject());
  EXPECT_EQ(frontTaps.taps, 1);
  EXPECT_EQ(backTaps.taps, 0);
  EXPECT_EQ(TapScreenPoint(scene, {0, 0}, kScreen), nullptr);  // the top left corner misses
}

TEST_F(TapTest, DisabledColliderIsNeitherHitNorTapped) {
  front.SetEnabled(false);
  EXPECT_EQ(TapScreenPoint(scene, kCentre, kScreen), &back.gameObject());
  EXPECT_FALSE(TapObject(front.gameObject()));
  EXPECT_EQ(frontTaps.taps, 0);
  EXPECT_EQ(backTaps.taps, 1);
}

// The result tells whether the object can be tapped, not whether a component listened: with its
// counter disabled the front box still returns true while the count stays at 1.
TEST_F(TapTest, TapOnAnObjectNeedsAnActiveObjectWithAnEnabledCollider) {
  EXPECT_TRUE(TapObject(front.gameObject()));
  EXPECT_EQ(frontTaps.taps, 1);

  frontTaps.SetEnabled(false);  // a disabled component hears nothing
  EXPECT_TRUE(TapObject(front.gameObject()));
  EXPECT_EQ(frontTaps.taps, 1);
  frontTaps.SetEnabled(true);

  front.gameObject().SetActive(false);
  EXPECT_FALSE(TapObject(front.gameObject()));
  GameObject& bare = Place("Bare", {0, 0, 0});
  EXPECT_FALSE(TapObject(bare));
  EXPECT_EQ(frontTaps.taps, 1);
}

TEST_F(TapTest, IgnoreRaycastLayerCannotBeTappedFromTheScreen) {
  front.gameObject().layer = scene.NameToLayer("Ignore Raycast");
  EXPECT_EQ(TapScreenPoint(scene, kCentre, kScreen), &back.gameObject());
}

TEST_F(TapTest, NoMainCameraNoTap) {
  scene.Find("Camera")->tag = "Untagged";
  EXPECT_EQ(TapScreenPoint(scene, kCentre, kScreen), nullptr);
}

TEST_F(TapTest, ScriptedInputTapsReachOnTapThroughTheInput) {
  auto script = std::make_shared<ScriptedInput>();
  const glm::vec2 centre = Camera::ScreenSize() * 0.5f;
  script->Tap(centre).Idle().Tap(centre);
  Input input;
  input.SetSource(script);
  // Three frames play the script out: tap, idle, tap, which gives two calls of OnTap. BeginFrame
  // comes first so that DeliverTaps sees the input of the current frame.
  for (int frame = 0; frame < 3; ++frame) {
    input.BeginFrame();
    DeliverTaps(scene, input);
  }
  EXPECT_EQ(frontTaps.taps, 2);
}

}  // namespace
}  // namespace tessaro::engine

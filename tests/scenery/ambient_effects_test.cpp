// The small ambient effects through the engine's frame loop, physics, taps and animation events:
// the sway and its two spaces, the push of the tilt, the tiles' colours, and hiding at a clip's
// end.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <numbers>
#include <string>

#include "engine/anim/anim_components.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/maths/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/taps.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_file.h"
#include "scenery/click_color.h"
#include "scenery/move_with_phone.h"
#include "scenery/rotation_offset.h"
#include "scenery/scenery_components.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

// The angle between two rotations, in degrees.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(glm::angle(glm::inverse(a) * b));
}

struct SwayCase {
  float amplitude;
  float offset;
  float speed;
  float time;     // of the first frame, in which the sway starts
  float degrees;  // the sway expected then
};

class SwayAtTime : public ::testing::TestWithParam<SwayCase> {};

TEST_P(SwayAtTime, TurnsFromTheStartingRotationAboutItsAxisByTheSineOfTheTime) {
  const SwayCase sway = GetParam();
  testing::SceneRunner runner;
  engine::GameObject& flag = runner.Create("Flag");
  const glm::quat initial = engine::Euler(10, 20, 30);
  flag.transform().SetLocalRotation(initial);
  auto* offset = flag.AddComponent<RotationOffset>();
  offset->Amplitude = sway.amplitude;
  offset->Offset = sway.offset;
  offset->Speed = sway.speed;
  offset->sinDirection = {1, 0, 0};
  runner.Begin();
  runner.Frame(sway.time);
  const glm::quat expected = initial * engine::AngleAxis(sway.degrees, {1, 0, 0});
  EXPECT_LT(DegreesBetween(flag.transform().localRotation(), expected), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    RotationOffset, SwayAtTime,
    ::testing::Values(SwayCase{0, 0.3f, 1, 1.3f, 0},               // no amplitude: never moves
                      SwayCase{15, kHalfPi, 1, 0, 15},             // a quarter phase: full at 0
                      SwayCase{15, 0, 1, 0, 0},                    // the defaults start level
                      SwayCase{15, 0, 1, kHalfPi, 15},             // a quarter period later
                      SwayCase{20, 0, 2, 3 * kHalfPi / 2, -20}));  // twice as fast, below

// A parent that turns after the sway has started: a swaying child in its own space turns with it,
// one in world space keeps its world rotation.
TEST(RotationOffsetSpace, SelfFollowsATurningParentWorldDoesNot) {
  testing::SceneRunner runner;
  engine::GameObject& stand = runner.Create("Stand");
  stand.transform().SetRotation(engine::Euler(0, 90, 0));
  engine::GameObject& own = runner.Create("OwnSpace", &stand);
  engine::GameObject& world = runner.Create("WorldSpace", &stand);
  own.transform().SetLocalRotation(engine::Euler(0, 0, 20));
  world.transform().SetLocalRotation(engine::Euler(0, 0, 20));
  const glm::quat ownStart = own.transform().localRotation();
  const glm::quat worldStart = world.transform().rotation();
  for (engine::GameObject* swaying : {&own, &world}) {
    auto* offset = swaying->AddComponent<RotationOffset>();
    offset->Amplitude = 30;
    offset->Offset = kHalfPi;
    offset->Speed = 0;  // held at the full sway
  }
  world.GetComponent<RotationOffset>()->space = Space::world;
  runner.Begin();
  runner.Frame();
  stand.transform().SetRotation(engine::Euler(0, 180, 0));
  runner.Frame();
  const glm::quat sway = engine::AngleAxis(30, {0, 1, 0});
  EXPECT_LT(DegreesBetween(own.transform().localRotation(), ownStart * sway), 0.01f);
  EXPECT_LT(DegreesBetween(own.transform().rotation(), engine::Euler(0, 180, 0) * ownStart * sway),
            0.01f);
  EXPECT_LT(DegreesBetween(world.transform().rotation(), worldStart * sway), 0.01f);
}

struct PushCase {
  glm::vec3 reading;
  float speed;
  glm::vec3 force;
};

// A floating body of mass 2 pushed for one physics step by the reading the shared input holds.
class PushForReading : public ::testing::TestWithParam<PushCase> {
 protected:
  ~PushForReading() override { Measure(glm::vec3(0.0f)); }

  static void Measure(glm::vec3 reading) {
    auto phone = std::make_shared<engine::ScriptedInput>();
    phone->Frame({engine::AccelerationMeasured{reading}});
    engine::Input::Shared().SetSource(phone);
    engine::Input::Shared().BeginFrame();
    engine::Input::Shared().SetSource(nullptr);
  }
};

TEST_P(PushForReading, PushesAlongTheReadingWithItsZTurnedRound) {
  const PushCase push = GetParam();
  Measure(push.reading);
  testing::SceneRunner runner;
  engine::GameObject& marble = runner.Create("Marble");
  marble.AddComponent<engine::BoxCollider>();
  auto* body = marble.AddComponent<engine::RigidBody>();
  body->useGravity = false;
  body->mass = 2;
  marble.AddComponent<MoveWithPhone>()->speed = push.speed;
  runner.Begin();
  runner.Frame();  // starts: no push yet
  ASSERT_EQ(body->velocity(), glm::vec3(0.0f));
  runner.Frame();  // one physics step with the push
  const glm::vec3 expected = push.force / 2.0f * runner.clock.fixedDeltaTime;
  EXPECT_NEAR(body->velocity().x, expected.x, 1e-4f);
  EXPECT_NEAR(body->velocity().y, expected.y, 1e-4f);
  EXPECT_NEAR(body->velocity().z, expected.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    MoveWithPhone, PushForReading,
    ::testing::Values(PushCase{{0, 0, -1}, 100, {0, 0, 100}},  // face up: away from the player
                      PushCase{{1, 0, 0}, 100, {100, 0, 0}},
                      PushCase{{0.5f, -0.5f, 0.5f}, 10, {5, -5, -5}},
                      PushCase{{0.3f, 0.2f, -0.9f}, 0, {0, 0, 0}}));

TEST(ClickColorTaps, GreyAtTheStartThenBlackWhiteBlack) {
  testing::SceneRunner runner;
  engine::GameObject& eye = runner.Create("Camera");
  eye.tag = "MainCamera";
  eye.AddComponent<engine::Camera>();
  eye.transform().SetPosition({0, 0, -5});
  engine::GameObject& tile = runner.Create("Tile");
  tile.AddComponent<engine::BoxCollider>();
  auto* look = tile.AddComponent<engine::MeshRenderer>();
  look->sharedMaterials = {std::make_shared<engine::Material>(engine::Material{"tile", {}, ""})};
  tile.AddComponent<ClickColor>();
  runner.Begin();
  runner.Frame();
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  const engine::Color black{0, 0, 0, 1};
  const engine::Color white{1, 1, 1, 1};
  EXPECT_EQ(look->material()->color, grey);
  for (const engine::Color& expected : {black, white, black}) {
    ASSERT_EQ(engine::TapScreenPoint(runner.scene(), {400, 300}, {800, 600}), &tile);
    runner.Frame();
    EXPECT_EQ(look->material()->color, expected);
  }
  EXPECT_EQ(look->sharedMaterials[0]->name, "tile (Instance)") << "only this tile changes";
}

// A sign that pops up and hides itself through the event at the end of its clip.
constexpr const char* kSign = R"({
  "clips": { "pop": { "length": 0.5,
    "tracks": [ { "property": "scale", "keys": [ { "time": 0, "value": [0, 0, 0] },
                                                 { "time": 0.5, "value": [1, 1, 1] } ] } ],
    "events": [ { "time": 0.5, "function": "DestroyObject" } ] } },
  "controllers": { "sign": { "layers": [ { "states": [ { "name": "Pop", "clip": "pop",
                                                          "hold": true } ] } ] } },
  "objects": [ { "name": "Sign", "components": [ { "type": "Animator", "controller": "sign" },
                                                 { "type": "DestroyAfterAnimation" } ] } ]
})";

TEST(DestroyAfterAnimationEvent, TheClipsEndLeavesTheObjectInTheSceneSwitchedOff) {
  engine::ComponentRegistry registry;
  engine::RegisterAnimComponents(registry);
  RegisterSceneryComponents(registry);
  testing::SceneRunner runner;
  runner.Replace(engine::ParseSceneText(kSign, "Sign.json", ".", registry, runner.clock));
  runner.Begin();
  engine::GameObject* sign = runner.scene().FindByPath("Sign");
  runner.RunFor(0.4f);
  EXPECT_TRUE(sign->activeSelf());
  runner.RunFor(0.2f);
  EXPECT_EQ(runner.scene().FindByPath("Sign"), sign);
  EXPECT_FALSE(sign->activeSelf());
}

}  // namespace
}  // namespace tessaro

// The toy pen through the engine's real physics: a spawner filling itself, and bouncers tapped
// through the main camera's ray, bursting and coming back at the pen's centre.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "engine/physics/sphere_collider.h"
#include "engine/physics/taps.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/random.h"
#include "presentation/bouncer.h"
#include "presentation/remove_after_time.h"
#include "presentation/respawn_bouncers.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

constexpr glm::vec2 kScreen{800, 600};
constexpr glm::vec3 kPenCentre{0, 0, 10};
constexpr float kBurstTime = 0.3f;

// A pen at (1, 3, 10) seen by a main camera from the front, with stored-off templates of a
// floating bouncer and of its burst.
class TapToysTest : public ::testing::Test {
 protected:
  TapToysTest() {
    engine::Random::Shared().Seed(5);
    engine::GameObject& eye = runner.Create("Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 4, 0});
    eye.transform().LookAt(kPenCentre);

    burstTemplate.AddComponent<RemoveAfterTime>()->seconds = kBurstTime;
    burstTemplate.SetActive(false);
    bouncerTemplate.AddComponent<engine::SphereCollider>()->radius = 0.3f;
    bouncerTemplate.AddComponent<engine::RigidBody>()->useGravity = false;
    auto* ball = bouncerTemplate.AddComponent<engine::MeshRenderer>();
    ball->mesh = engine::MeshKind::sphere;
    ball->sharedMaterials = {std::make_shared<engine::Material>(engine::Material{"ball", {}, ""})};
    bouncerTemplate.AddComponent<Bouncer>()->bouncerExplosion = &burstTemplate;
    bouncerTemplate.SetActive(false);

    pen.transform().SetPosition({1, 3, 10});
    pen.AddComponent<RespawnBouncers>()->bouncerTemplate = &bouncerTemplate;
  }

  // The bouncers (or the other children) below `parent`.
  static std::vector<engine::GameObject*> Children(const engine::GameObject& parent,
                                                   bool bouncers) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* child : parent.children()) {
      if ((child->GetComponent<Bouncer>() != nullptr) == bouncers) found.push_back(child);
    }
    return found;
  }

  // A press at the screen point where the object's centre is seen.
  engine::GameObject* TapOnScreen(const engine::GameObject& object) {
    const engine::Camera* camera = engine::Camera::main(runner.scene());
    const glm::vec3 seen = camera->WorldToScreenPoint(object.transform().position(), kScreen);
    return engine::TapScreenPoint(runner.scene(), {seen.x, seen.y}, kScreen);
  }

  testing::SceneRunner runner;
  engine::GameObject& burstTemplate = runner.Create("Burst");
  engine::GameObject& bouncerTemplate = runner.Create("Bouncer");
  engine::GameObject& pen = runner.Create("Pen");
};

TEST_F(TapToysTest, EmptyPenFillsWithTenBouncersAroundItselfInOneFrame) {
  runner.Begin();
  runner.Frame();
  const std::vector<engine::GameObject*> bouncers = Children(pen, true);
  ASSERT_EQ(bouncers.size(), 10u);
  for (const engine::GameObject* bouncer : bouncers) {
    EXPECT_TRUE(bouncer->activeInHierarchy());
    EXPECT_LE(glm::distance(bouncer->transform().position(), pen.transform().position()), 2.0f);
  }
  runner.Frames(20);
  EXPECT_EQ(pen.childCount(), 10u);
}

TEST_F(TapToysTest, PenWithAnyChildMakesNone) {
  runner.Create("Leaf", &pen);
  runner.Begin();
  runner.Frames(5);
  EXPECT_EQ(pen.childCount(), 1u);
}

TEST_F(TapToysTest, BouncersStartWithColoursAndPushesOfTheirOwn) {
  runner.Begin();
  runner.Frames(2);
  const std::vector<engine::GameObject*> bouncers = Children(pen, true);
  ASSERT_EQ(bouncers.size(), 10u);
  const engine::Material* first = bouncers[0]->GetComponent<engine::MeshRenderer>()->material();
  const engine::Material* second = bouncers[1]->GetComponent<engine::MeshRenderer>()->material();
  EXPECT_NE(first->color, second->color);
  EXPECT_EQ(first->color.a, 1.0f);
  for (const engine::GameObject* bouncer : bouncers) {
    const float speed = glm::length(bouncer->GetComponent<engine::RigidBody>()->velocity());
    EXPECT_GT(speed, 0.0f);
    EXPECT_LE(speed, 1.0f);
  }
}

// Taps a bouncer and then each replacement through the camera, five times: each leaves one
// burst where it was, cannot be tapped again, and is replaced once at the pen's centre within a
// second. The pen holds a single bouncer, so that no other one is in the way of the ray.
TEST_F(TapToysTest, TappedBouncerBurstsAndComesBackOnceAtThePensCentre) {
  engine::GameObject& first = runner.scene().Instantiate(bouncerTemplate, &pen);
  first.transform().SetPosition({2, 1, 8});
  first.SetActive(true);
  runner.Begin();
  runner.Frame();
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const std::vector<engine::GameObject*> live = Children(pen, true);
    ASSERT_EQ(live.size(), 1u);
    engine::GameObject& tapped = *live[0];
    const engine::ObjectRef tappedRef = &tapped;
    const glm::vec3 where = tapped.transform().position();
    ASSERT_EQ(TapOnScreen(tapped), &tapped);
    const double tapTime = runner.clock.time;

    const std::vector<engine::GameObject*> bursts = Children(pen, false);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_TRUE(bursts[0]->activeInHierarchy());
    EXPECT_EQ(bursts[0]->transform().position(), where);
    EXPECT_FALSE(tapped.GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(TapOnScreen(tapped), nullptr) << "a burst bouncer is not tapped again";
    EXPECT_FALSE(engine::TapObject(tapped));
    EXPECT_EQ(Children(pen, false).size(), 1u);

    ASSERT_TRUE(runner.RunUntil([&] { return !tappedRef; }, 1.5f));
    EXPECT_LE(runner.clock.time - tapTime, 1.0 + testing::kFrameTime);
    const std::vector<engine::GameObject*> replacements = Children(pen, true);
    ASSERT_EQ(replacements.size(), 1u);
    EXPECT_EQ(replacements[0]->transform().position(), kPenCentre);
    EXPECT_TRUE(replacements[0]->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(engine::IsTappable(*replacements[0]));

    runner.RunFor(kBurstTime + 0.1f);
    EXPECT_EQ(Children(pen, false).size(), 0u) << "the burst is gone after its time";
    EXPECT_EQ(Children(pen, true).size(), 1u);
  }
}

}  // namespace
}  // namespace tessaro

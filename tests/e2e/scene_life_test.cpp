// The toys and the ambience of the board scene, run headless as a player meets them: the case
// keeps its balls in and gives a tapped one back, the tiles answer taps, the marble rolls the way
// the phone tilts without leaving its tray, and the balloon hides itself at the end of its flight.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "board_match.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/taps.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "presentation/bouncer.h"

namespace tessaro {
namespace {

using testing::BoardMatch;
constexpr glm::vec2 kScreen = app::MatchSession::kScreenSize;

std::vector<engine::GameObject*> BallsIn(const engine::GameObject& pen) {
  std::vector<engine::GameObject*> balls;
  for (engine::GameObject* child : pen.children()) {
    if (child->GetComponent<Bouncer>() != nullptr) balls.push_back(child);
  }
  return balls;
}

// Inside the glass case: within its walls, above its floor and below its lid.
bool InsideTheCase(const glm::vec3& p) {
  return p.x > -2.6f && p.x < 2.6f && p.y > -0.3f && p.y < 4.5f && p.z > 7.4f && p.z < 12.6f;
}

// A press where the main camera sees `object`, when it is on the screen.
engine::GameObject* TapWhereSeen(engine::Scene& scene, const engine::GameObject& object) {
  const glm::vec3 seen =
      engine::Camera::main(scene)->WorldToScreenPoint(object.transform().position(), kScreen);
  const bool onScreen =
      seen.z > 0 && seen.x >= 0 && seen.x < kScreen.x && seen.y >= 0 && seen.y < kScreen.y;
  return onScreen ? engine::TapScreenPoint(scene, {seen.x, seen.y}, kScreen) : nullptr;
}

TEST(BoardSceneToys, TenBallsStayInTheCaseAndATappedOneBurstsAndComesBack) {
  BoardMatch match;
  match.session().Wait(6.0f);
  ASSERT_EQ(match.session().Press("View"), "");  // on to the right-hand viewpoint
  match.session().Wait(2.0f);
  const engine::GameObject& pen = *match.scene().Find("Toys/Bouncers");
  std::vector<engine::GameObject*> balls = BallsIn(pen);
  ASSERT_EQ(balls.size(), 10u);

  engine::GameObject* tapped = nullptr;
  for (std::size_t i = 0; i < balls.size() && tapped == nullptr; ++i) {
    tapped = TapWhereSeen(match.scene(), *balls[i]);
  }
  ASSERT_NE(tapped, nullptr) << "the balls are in sight and nothing is in the way";
  EXPECT_NE(tapped->GetComponent<Bouncer>(), nullptr);
  EXPECT_EQ(pen.childCount(), 11u) << "ten balls and a burst";
  const engine::ObjectRef gone = tapped;
  match.session().Wait(1.1f);
  EXPECT_FALSE(gone);
  EXPECT_EQ(pen.childCount(), 10u) << "the burst is gone too";

  for (int second = 0; second < 20; ++second) {
    match.session().Wait(1.0f);
    balls = BallsIn(pen);
    ASSERT_EQ(balls.size(), 10u);
    for (const engine::GameObject* ball : balls) {
      ASSERT_TRUE(InsideTheCase(ball->transform().position())) << "after " << second << " s";
    }
  }
}

TEST(BoardSceneAmbience, TilesTurnBlackAndWhiteUnderTapsFromThePlayersViewpoint) {
  BoardMatch match;
  match.session().Wait(6.0f);
  engine::GameObject& tile = *match.scene().Find("Ambience/Tiles/Tile-4");
  const engine::Material* look = tile.GetComponent<engine::MeshRenderer>()->sharedMaterial();
  EXPECT_EQ(look->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  ASSERT_EQ(TapWhereSeen(match.scene(), tile), &tile);
  EXPECT_EQ(look->color, (engine::Color{0, 0, 0, 1}));
  ASSERT_EQ(TapWhereSeen(match.scene(), tile), &tile);
  EXPECT_EQ(look->color, (engine::Color{1, 1, 1, 1}));
}

// Tilts the phone one way after another, two seconds each: the marble runs to that side of its
// tray and never leaves it.
TEST(BoardSceneAmbience, TheMarbleRollsWhereThePhoneTiltsAndStaysInItsTray) {
  struct Tilt {
    glm::vec3 reading;
    glm::vec3 side;  // in the tray's frame, where the marble ends up
  };
  const Tilt tilts[] = {{{0.5f, 0, -0.87f}, {1, 0, 0}},
                        {{0, 0.5f, -0.87f}, {0, 1, 0}},
                        {{-0.5f, 0, -0.87f}, {-1, 0, 0}},
                        {{0, -0.5f, -0.87f}, {0, -1, 0}},
                        {{0.5f, 0.5f, -0.71f}, {1, 1, 0}}};
  BoardMatch match;
  auto phone = std::make_shared<engine::ScriptedInput>();
  engine::Input::Shared().SetSource(phone);
  const engine::GameObject& tray = *match.scene().Find("Ambience/MarbleTray");
  const engine::GameObject& marble = *tray.FindChild("Marble");
  for (const Tilt& tilt : tilts) {
    phone->Frame({engine::AccelerationMeasured{tilt.reading}});
    match.session().Wait(2.0f);
    const glm::vec3 at = tray.transform().InverseTransformPoint(marble.transform().position());
    EXPECT_LT(glm::abs(at.x), 1.1f);
    EXPECT_LT(glm::abs(at.y), 1.1f);
    EXPECT_GT(at.z, -0.375f);
    EXPECT_LT(at.z, 0.05f);
    EXPECT_GE(at.x * tilt.side.x, 0.8f * glm::abs(tilt.side.x)) << at.x;
    EXPECT_GE(at.y * tilt.side.y, 0.8f * glm::abs(tilt.side.y)) << at.y;
  }
  phone->Frame({engine::AccelerationMeasured{glm::vec3(0.0f)}});
  match.session().RunFrame();
  engine::Input::Shared().SetSource(nullptr);
}

TEST(BoardSceneAmbience, TheBalloonHidesItselfAtTheEndOfItsFlight) {
  BoardMatch match;
  engine::GameObject& balloon = *match.scene().FindByPath("Ambience/BalloonStart/Balloon");
  match.session().Wait(9.0f);
  EXPECT_TRUE(balloon.activeSelf());
  match.session().Wait(0.5f);
  EXPECT_EQ(match.scene().FindByPath("Ambience/BalloonStart/Balloon"), &balloon);
  EXPECT_FALSE(balloon.activeSelf());
}

}  // namespace
}  // namespace tessaro

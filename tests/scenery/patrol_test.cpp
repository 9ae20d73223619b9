// The patrolling cop and the smoking cop, built in code and walked over the engine's real
// navigation mesh by the frame loop, with their routines and a real animator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/maths/rotation.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/taps.h"
#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "engine/runtime/log_recorder.h"
#include "engine/runtime/random.h"
#include "parameter_watch.h"
#include "scenery/cop.h"
#include "scenery/test_script.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using engine::GameObject;
using engine::NavMeshAgent;
using testing::FrameCodes;
using testing::ParameterWatch;

constexpr std::int32_t kUnwritten = ParameterWatch::kUnwritten;
constexpr float kSixtyFps = 1.0f / 60.0f;
constexpr double kSlack = 1e-3;  // seconds: float time summed over many frames
constexpr float kRadius = Test_script::kArrivalRadius;
constexpr float kWalkSpeed = 1.5f;
constexpr float kRunSpeed = 3.0f;

// The same place on the ground; the agent stands its object on the mesh, which lies up to a few
// centimetres above or below the ground's top.
void ExpectStandingAt(const glm::vec3& place, const glm::vec3& expected) {
  EXPECT_LT(glm::distance(glm::vec2(place.x, place.z), glm::vec2(expected.x, expected.z)), 1e-4f);
  EXPECT_NEAR(place.y, expected.y, 0.2f);
}

bool SameTurn(const glm::quat& a, const glm::quat& b) {
  return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

// A 20 x 20 street whose top is y = 0 with a bench across it (an obstacle), and a cop at
// (-4, 0, 0) with its agent, an animator that keeps what is written, a watch on the codes and a
// hidden crowbar in its hand.
class PatrolTest : public ::testing::Test {
 protected:
  PatrolTest() {
    engine::Random::Shared().Seed(7);
    Box("Street", engine::NavMeshArea::walkable, {0, -0.5f, 0}, {20, 1, 20});
    Box("Bench", engine::NavMeshArea::obstacle, {0, 0.2f, 3}, {2, 0.4f, 0.5f});
    cop.transform().SetPosition({-4, 0, 0});
    cop.AddComponent<NavMeshAgent>();
    animator = cop.AddComponent<engine::Animator>();
    animator->controller = testing::CodesController();
    script = cop.AddComponent<Test_script>();
    script->ani = animator;
    script->walk_speed = kWalkSpeed;
    script->run_speed = kRunSpeed;
    script->crowbar = crowbar;
    script->ready = true;
    crowbar.SetActive(false);
  }

  void Box(const std::string& name, engine::NavMeshArea area, const glm::vec3& position,
           const glm::vec3& size) {
    GameObject& box = runner.Create(name);
    box.transform().SetPosition(position);
    auto* source = box.AddComponent<engine::NavMeshSource>();
    source->area = area;
    source->size = size;
  }
  GameObject& Point(const std::string& tag, const glm::vec3& position, float yaw = 0.0f) {
    GameObject& point = runner.Create(tag + " " + std::to_string(++points));
    point.tag = tag;
    point.transform().SetPosition(position);
    point.transform().SetEulerAngles({0, yaw, 0});
    return point;
  }
  // The scene's own choice of the first activity.
  void Preset(bool Test_script::*activity, GameObject& point) {
    script->*activity = true;
    script->aim_point = point;
    script->destermine_new_aim = true;
  }
  void Begin() {
    watch = cop.AddComponent<ParameterWatch>();
    runner.Begin();
  }
  void Frame() { runner.Frame(kSixtyFps); }
  // Runs at least one frame, then on until `done`, at most `seconds`; whether it came.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    Frame();
    return runner.RunUntil(done, seconds, kSixtyFps);
  }
  const FrameCodes& last() const { return watch->frames.back(); }
  bool Wrote(std::int32_t arms, std::int32_t legs) const {
    return last().arms == arms && last().legs == legs;
  }
  NavMeshAgent* agent() const { return cop.GetComponent<NavMeshAgent>(); }
  float DistanceTo(const GameObject& point) const {
    return glm::distance(cop.transform().position(), point.transform().position());
  }
  bool NothingWritten() const {
    return std::all_of(watch->frames.begin(), watch->frames.end(), [](const FrameCodes& codes) {
      return codes.arms == kUnwritten && codes.legs == kUnwritten;
    });
  }

  testing::SceneRunner runner{"Street"};
  GameObject& cop = runner.Create("Cop");
  GameObject& crowbar = runner.Create("Crowbar", &cop);
  engine::Animator* animator = nullptr;
  Test_script* script = nullptr;
  ParameterWatch* watch = nullptr;
  int points = 0;
};

TEST_F(PatrolTest, NotReadyNeverMovesNorWrites) {
  Point("waypoint", {4, 0, 0});
  Point("sittingpoint", {0, 0, 2});
  script->ready = false;
  Begin();
  Frame();  // the agent stands the cop on the mesh
  const glm::vec3 standing = cop.transform().position();
  EXPECT_LT(glm::distance(glm::vec2(standing.x, standing.z), glm::vec2(-4, 0)), 1e-3f);
  runner.RunFor(5.0f, kSixtyFps);
  EXPECT_EQ(cop.transform().position(), standing);
  EXPECT_TRUE(NothingWritten());
  EXPECT_FALSE(script->destermine_new_aim);
}

// Every point is far from the cop, so each patrol step that is told to choose draws anew.
TEST_F(PatrolTest, EachActivityIsDrawnAboutOneTimeInFiveFromItsOwnPoints) {
  const std::map<std::string, std::vector<GameObject*>> tagged{
      {"waypoint", {&Point("waypoint", {5, 0, 5}), &Point("waypoint", {5, 0, -5})}},
      {"sittingpoint", {&Point("sittingpoint", {0, 0, 2})}},
      {"stealingpoint", {&Point("stealingpoint", {-5, 0, 5}), &Point("stealingpoint", {6, 0, 0})}},
      {"pickuppoint", {&Point("pickuppoint", {-5, 0, -5})}},
  };
  Begin();
  Frame();
  constexpr int kDraws = 5000;
  std::map<std::string, int> drawn;
  std::map<const GameObject*, int> aims;
  for (int draw = 0; draw < kDraws; ++draw) {
    script->destermine_new_aim = false;
    script->Update();
    ASSERT_TRUE(script->destermine_new_aim);
    const bool flags[] = {script->walk, script->run, script->sit, script->steal, script->pick_up};
    ASSERT_EQ(std::count(std::begin(flags), std::end(flags), true), 1);
    const char* activity = script->walk    ? "walk"
                           : script->run   ? "run"
                           : script->sit   ? "sit"
                           : script->steal ? "steal"
                                           : "pick_up";
    ++drawn[activity];
    const std::map<std::string, std::string> tagOf{{"walk", "waypoint"},
                                                   {"run", "waypoint"},
                                                   {"sit", "sittingpoint"},
                                                   {"steal", "stealingpoint"},
                                                   {"pick_up", "pickuppoint"}};
    const std::vector<GameObject*>& list = tagged.at(tagOf.at(activity));
    ASSERT_NE(std::find(list.begin(), list.end(), script->aim_point.get()), list.end())
        << activity << " aims at " << script->aim_point->name;
    ++aims[script->aim_point.get()];
  }
  ASSERT_EQ(drawn.size(), 5u);
  for (const auto& [activity, count] : drawn) {
    EXPECT_NEAR(count, kDraws / 5, 120) << activity;  // about four standard deviations
  }
  EXPECT_EQ(aims.size(), 6u) << "every point is drawn";
  EXPECT_NEAR(aims[tagged.at("waypoint")[0]], aims[tagged.at("waypoint")[1]], 160);
}

struct TravelCase {
  const char* name;
  bool Test_script::*activity;
  std::int32_t code;
  float speed;
  std::size_t runLinesPerFrame;
};

class TravelTest : public PatrolTest, public ::testing::WithParamInterface<TravelCase> {};

// Frame by frame: the codes of the way while the cop was farther than the arrival radius when the
// frame began, then Idle and speed 0 in the one frame in which it began closer.
TEST_P(TravelTest, WritesTheWayWhileFarAndIdleWithSpeedZeroOnArrival) {
  const TravelCase& travel = GetParam();
  GameObject& goal = Point("waypoint", {3, 0, -1});
  Preset(travel.activity, goal);
  engine::LogRecorder log(engine::Log::Shared());
  Begin();
  float before = DistanceTo(goal);
  for (int frame = 0; frame < 20 * 60; ++frame) {
    const std::size_t linesBefore = log.Lines().size();
    Frame();
    const std::size_t lines = log.Lines().size() - linesBefore;
    if (before < kRadius) {
      EXPECT_TRUE(Wrote(5, 5)) << "frame " << frame << " arms " << last().arms;
      EXPECT_EQ(agent()->speed, 0.0f);
      EXPECT_EQ(lines, 0u);
      return;
    }
    ASSERT_GT(before, kRadius);
    ASSERT_TRUE(Wrote(travel.code, travel.code)) << "frame " << frame;
    ASSERT_EQ(agent()->speed, travel.speed);
    ASSERT_EQ(lines, travel.runLinesPerFrame) << "frame " << frame;
    if (lines > 0) {
      EXPECT_EQ(log.Lines().back(), "going to run");
    }
    before = DistanceTo(goal);
  }
  FAIL() << "never arrived; " << before << " away";
}

INSTANTIATE_TEST_SUITE_P(
    Activities, TravelTest,
    ::testing::Values(TravelCase{"walk", &Test_script::walk, 1, kWalkSpeed, 0},
                      TravelCase{"run", &Test_script::run, 2, kRunSpeed, 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PatrolTest, ExactlyAtTheArrivalRadiusNeitherTravelsNorArrives) {
  cop.transform().SetPosition({0, 0, 0});
  Preset(&Test_script::walk, Point("waypoint", {kRadius, 0, 0}));
  agent()->speed = 2.5f;
  Begin();
  Frame();  // the agent first stands the cop on the mesh in the navigation pass, after the step
  EXPECT_TRUE(Wrote(kUnwritten, kUnwritten));
  EXPECT_EQ(agent()->speed, 2.5f);
  EXPECT_TRUE(script->destermine_new_aim);
}

// The seat is turned, so the cop's turn on it is told apart from the seat's own.
TEST_F(PatrolTest, SitsOnARealSeatForFiveSecondsAndWalksOnWithANewAgent) {
  GameObject& seat = Point("sittingpoint", {0.5f, 0, 2}, 30.0f);
  GameObject& onward = Point("waypoint", {-3, 0, -4});
  Preset(&Test_script::sit, seat);
  NavMeshAgent* first = agent();
  Begin();
  ASSERT_TRUE(RunUntil([&] { return last().arms == 3; }, 20.0f));
  EXPECT_EQ(last().legs, 3);
  const double satDown = last().time;
  EXPECT_EQ(agent(), nullptr);
  script->Sitting_points.clear();  // afterwards the cop can only walk or run on
  const glm::vec3 onSeat = seat.transform().position();
  const glm::quat seated = seat.transform().rotation() * engine::Euler(180, -90, -90);
  while (cop.parent() == &seat) {
    ASSERT_EQ(cop.transform().localPosition(), glm::vec3(0, 0, 0));
    ASSERT_TRUE(SameTurn(cop.transform().localRotation(), engine::Euler(180, -90, -90)));
    ASSERT_LT(glm::distance(cop.transform().position(), onSeat), 1e-6f)
        << "held through the navigation pass";
    ASSERT_EQ(agent(), nullptr);
    ASSERT_LT(last().time - satDown, 5.0 + kSixtyFps + kSlack);
    if (last().time > satDown) {
      ASSERT_TRUE(Wrote(kUnwritten, kUnwritten));
    }
    Frame();
  }
  EXPECT_GE(last().time - satDown, 5.0 - kSlack);
  EXPECT_EQ(cop.parent(), nullptr);
  ASSERT_NE(agent(), nullptr);
  EXPECT_NE(agent(), first);
  EXPECT_EQ(agent()->speed, NavMeshAgent{}.speed) << "the engine's default settings";
  ExpectStandingAt(cop.transform().position(), onSeat);
  EXPECT_TRUE(SameTurn(cop.transform().rotation(), seated));
  EXPECT_FALSE(script->destermine_new_aim);

  ASSERT_TRUE(RunUntil([&] { return Wrote(5, 5); }, 10.0f));
  EXPECT_LT(DistanceTo(onward), kRadius);
}

TEST_F(PatrolTest, WorksAtAStealingPointWithTheCrowbarForFiveSeconds) {
  GameObject& car = Point("stealingpoint", {3, 0, 1}, 90.0f);
  Preset(&Test_script::steal, car);
  NavMeshAgent* own = agent();
  Begin();
  ASSERT_TRUE(RunUntil([&] { return last().arms == 22; }, 20.0f));
  EXPECT_EQ(last().legs, 5);
  const double started = last().time;
  const glm::vec3 atWork{0, 0.04185915f, -0.07200003f};
  while (cop.parent() == &car) {
    ASSERT_TRUE(crowbar.activeSelf());
    ASSERT_EQ(cop.transform().localPosition(), atWork);
    ASSERT_TRUE(SameTurn(cop.transform().localRotation(), engine::Euler(0, 180, 0)));
    ASSERT_LT(last().time - started, 5.0 + kSixtyFps + kSlack);
    Frame();
  }
  EXPECT_GE(last().time - started, 5.0 - kSlack);
  EXPECT_FALSE(crowbar.activeSelf());
  EXPECT_EQ(agent(), own);
  EXPECT_TRUE(own->isActiveAndEnabled());
  EXPECT_FALSE(script->destermine_new_aim);
  ExpectStandingAt(cop.transform().position(), car.transform().TransformPoint(atWork));
}

TEST_F(PatrolTest, PicksUpForTwoSecondsKeepingItsPlaceAndAgent) {
  GameObject& parcel = Point("pickuppoint", {2, 0, -3});
  Preset(&Test_script::pick_up, parcel);
  NavMeshAgent* own = agent();
  Begin();
  ASSERT_TRUE(RunUntil([&] { return last().arms == 32; }, 20.0f));
  EXPECT_EQ(last().legs, 32);
  const double started = last().time;
  const glm::vec3 there = cop.transform().position();
  EXPECT_TRUE(RunUntil([&] { return !script->destermine_new_aim; }, 3.0f));
  EXPECT_NEAR(last().time - started, 2.0, kSixtyFps + kSlack);
  EXPECT_EQ(cop.parent(), nullptr);
  EXPECT_EQ(agent(), own);
  EXPECT_EQ(cop.transform().position(), there);
}

// A waypoint inside an obstacle: the walk ends at the nearest reachable point, short of it.
TEST_F(PatrolTest, GivesUpAnAimItCannotReach) {
  Box("Kiosk", engine::NavMeshArea::obstacle, {4, 1, -2}, {2, 2, 2});
  GameObject& inside = Point("waypoint", {4, 0, -2});
  Preset(&Test_script::walk, inside);
  Begin();
  ASSERT_TRUE(RunUntil([&] { return Wrote(5, 5); }, 20.0f));
  EXPECT_GT(DistanceTo(inside), 1.0f);
  EXPECT_EQ(agent()->speed, 0.0f);
  EXPECT_GE(last().time, Test_script::kGiveUpSeconds);
  Frame();
  EXPECT_TRUE(script->destermine_new_aim) << "a new aim the frame after";
}

TEST_F(PatrolTest, ActivitiesWithoutPointsAreDrawnAgainNextFrame) {
  Begin();
  runner.RunFor(2.0f, kSixtyFps);
  EXPECT_TRUE(NothingWritten());
  EXPECT_FALSE(script->destermine_new_aim);
  GameObject& later = Point("waypoint", {-1, 0, -2});
  script->way_points.push_back(later);
  ASSERT_TRUE(RunUntil([&] { return Wrote(5, 5); }, 10.0f));
  EXPECT_LT(DistanceTo(later), kRadius);
}

// A main camera at z = -10 looking along +z at the cop's collider, on a screen of 800 x 600.
TEST(CopTest, SmokesFromTheStartAndStepsThroughArmCodesWhenTapped) {
  testing::SceneRunner runner{"Corner"};
  GameObject& eye = runner.Create("Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0, 1, -10});
  eye.AddComponent<engine::Camera>();
  GameObject& cop = runner.Create("Cop");
  cop.AddComponent<engine::BoxCollider>()->center = {0, 1, 0};
  auto* animator = cop.AddComponent<engine::Animator>();
  animator->controller = testing::CodesController();
  cop.AddComponent<Cop>()->ani = animator;
  auto* watch = cop.AddComponent<ParameterWatch>();
  runner.Begin();
  runner.Frame();
  EXPECT_EQ(watch->frames.back().arms, 7);
  for (std::int32_t tap = 0; tap < 5; ++tap) {
    ASSERT_EQ(engine::TapScreenPoint(runner.scene(), {400, 300}, {800, 600}), &cop);
    runner.Frame();
    EXPECT_EQ(watch->frames.back().arms, tap);
  }
  runner.Frames(10);
  EXPECT_EQ(watch->frames.back().arms, kUnwritten) << "nothing per frame";
}

}  // namespace
}  // namespace tessaro

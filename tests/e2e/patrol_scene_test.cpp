// The patrol around the board (scenes/board/patrol.json) as the board scene holds it: every point
// can be reached, the seats seat a cop upright, and the cops keep off the board, out of every
// viewpoint's sight of it and out of the crowd's stands and the cops standing guard.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "board_match.h"
#include "engine/maths/rotation.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_world.h"
#include "engine/physics/taps.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "presentation/anchor.h"
#include "scenery/cop.h"
#include "scenery/cop_animation_handler.h"
#include "scenery/running_cop.h"
#include "scenery/test_script.h"

namespace tessaro {
namespace {

using testing::BoardMatch;

constexpr float kPersonHeight = 1.85f;
constexpr float kPersonRadius = 0.3f;
// The board with both banks: x from -5.45 to 5.45, z from -4.2 to 4.2.
constexpr float kBoardHalfWidth = 5.45f;
constexpr float kBoardHalfDepth = 4.2f;
// A stand (scenes/board/stand.json) in its own space: x from -1.95 to 1.95, z from 0 (its front,
// where the first guests' feet are) to 2.52.
constexpr float kStandHalfWidth = 1.95f;
constexpr float kStandDepth = 2.52f;
// How close a patrolling cop may come to one standing guard, centre to centre.
constexpr float kGuardDistance = 0.5f;

std::vector<engine::GameObject*> Tagged(engine::Scene& scene, const char* tag) {
  return scene.FindGameObjectsWithTag(tag);
}

// Whether the sight line from `eye` to `target` passes through a person standing at `feet`.
bool Blocks(const glm::vec3& feet, const glm::vec3& eye, const glm::vec3& target) {
  constexpr int kSamples = 64;
  for (int step = 0; step <= kSamples; ++step) {
    const glm::vec3 along = glm::mix(eye, target, static_cast<float>(step) / kSamples);
    if (along.y < feet.y || along.y > feet.y + kPersonHeight) continue;
    if (glm::distance(glm::vec2(along.x, along.z), glm::vec2(feet.x, feet.z)) < kPersonRadius) {
      return true;
    }
  }
  return false;
}

// Whether a person standing at `feet` is inside `stand` or touches it.
bool InStand(const engine::GameObject& stand, const glm::vec3& feet) {
  const glm::vec3 local = stand.transform().InverseTransformPoint(feet);
  const glm::vec2 nearest(glm::clamp(local.x, -kStandHalfWidth, kStandHalfWidth),
                          glm::clamp(local.z, 0.0f, kStandDepth));
  return glm::distance(nearest, glm::vec2(local.x, local.z)) < kPersonRadius;
}

class PatrolSceneTest : public ::testing::Test {
 protected:
  PatrolSceneTest() { match.session().RunFrame(); }

  engine::Scene& scene() { return match.scene(); }
  std::vector<Test_script*> Patrol() {
    std::vector<Test_script*> cops;
    for (engine::GameObject* object : scene().AllObjectsInHierarchy()) {
      if (auto* cop = object->GetComponent<Test_script>()) cops.push_back(cop);
    }
    return cops;
  }

  // The crowd's cops who stand guard where they are.
  std::vector<glm::vec3> Guards() {
    std::vector<glm::vec3> guards;
    for (engine::GameObject* object : scene().AllObjectsInHierarchy()) {
      if (object->GetComponent<CopAnimationHandler>() != nullptr ||
          object->GetComponent<RunningCop>() != nullptr) {
        guards.push_back(object->transform().position());
      }
    }
    return guards;
  }

  BoardMatch match;
};

TEST_F(PatrolSceneTest, EveryPointCanBeReachedWithinTheArrivalRadius) {
  const std::vector<Test_script*> cops = Patrol();
  ASSERT_EQ(cops.size(), 2u);
  const engine::NavMesh& mesh = engine::NavMeshWorld::Of(scene()).mesh();
  int points = 0;
  for (const char* tag : {"waypoint", "sittingpoint", "stealingpoint", "pickuppoint"}) {
    const std::vector<engine::GameObject*> tagged = Tagged(scene(), tag);
    EXPECT_FALSE(tagged.empty()) << tag;
    for (const engine::GameObject* point : tagged) {
      ++points;
      const glm::vec3 aim = point->transform().position();
      for (const Test_script* cop : cops) {
        std::vector<glm::vec3> way;
        mesh.FindPath(cop->transform().position(), aim, way);
        ASSERT_FALSE(way.empty()) << point->name << " from " << cop->gameObject().name;
        EXPECT_LT(glm::distance(way.back(), aim), Test_script::kArrivalRadius - 0.03f)
            << point->name << " from " << cop->gameObject().name;
      }
    }
  }
  EXPECT_EQ(points, 16);
}

// Where a cop goes to stand, sit, steal or pick up is clear of the stands and the guards.
TEST_F(PatrolSceneTest, NoPointLiesInAStandOrByAGuard) {
  const std::vector<glm::vec3> guards = Guards();
  for (const char* tag : {"waypoint", "sittingpoint", "stealingpoint", "pickuppoint"}) {
    for (const engine::GameObject* point : Tagged(scene(), tag)) {
      const glm::vec3 at = point->transform().position();
      for (const char* stand : {"WhiteStand", "BlackStand"}) {
        EXPECT_FALSE(InStand(*scene().Find(stand), at)) << point->name << " in " << stand;
      }
      for (const glm::vec3& guard : guards) {
        EXPECT_GE(glm::distance(glm::vec2(at.x, at.z), glm::vec2(guard.x, guard.z)),
                  kGuardDistance + 2 * kPersonRadius)
            << point->name << " by the guard at " << guard.x << ", " << guard.z;
      }
    }
  }
}

TEST_F(PatrolSceneTest, SeatsSeatACopUprightFacingOutOfTheBench) {
  const std::vector<engine::GameObject*> seats = Tagged(scene(), "sittingpoint");
  ASSERT_EQ(seats.size(), 4u);
  for (const engine::GameObject* seat : seats) {
    const glm::quat seated = seat->transform().rotation() * engine::Euler(180, -90, -90);
    const glm::vec3 up = seated * glm::vec3(0, 1, 0);
    EXPECT_GT(up.y, 0.9999f) << seat->name;
    const glm::vec3 facing = seated * glm::vec3(0, 0, 1);
    const glm::vec3 benchForward = seat->parent()->transform().forward();
    EXPECT_GT(glm::dot(facing, benchForward), 0.9999f) << seat->name;
  }
}

// The smoking cop stands still; the patrol is followed for half a minute of its rounds.
TEST_F(PatrolSceneTest, NoCopStandsOnTheBoardInTheCrowdOrBetweenAViewpointAndTheBoard) {
  std::vector<engine::GameObject*> people;
  for (Test_script* cop : Patrol()) people.push_back(&cop->gameObject());
  for (engine::GameObject* object : scene().AllObjectsInHierarchy()) {
    if (object->GetComponent<Cop>() != nullptr) people.push_back(object);
  }
  ASSERT_EQ(people.size(), 3u);
  std::vector<glm::vec3> eyes;
  for (const engine::GameObject* view : scene().Find("Views")->children()) {
    eyes.push_back(view->transform().position());
  }
  std::vector<glm::vec3> targets;
  for (const engine::ComponentRef<Anchor>& anchor : match.game().anchors) {
    targets.push_back(anchor->transform().position());
  }
  ASSERT_EQ(targets.size(), 42u);
  std::vector<const engine::GameObject*> stands;
  for (const char* name : {"WhiteStand", "BlackStand"}) {
    stands.push_back(scene().Find(name));
    ASSERT_NE(stands.back(), nullptr) << name;
  }
  const std::vector<glm::vec3> guards = Guards();
  ASSERT_EQ(guards.size(), 6u);
  std::vector<glm::vec3> last;
  for (const engine::GameObject* person : people) last.push_back(person->transform().position());
  std::vector<float> walked(people.size(), 0.0f);
  for (int frame = 0; frame < 30 * 20; ++frame) {
    match.session().Wait(0.05f);
    for (std::size_t index = 0; index < people.size(); ++index) {
      const engine::GameObject* person = people[index];
      const glm::vec3 feet = person->transform().position();
      walked[index] += glm::distance(feet, last[index]);
      last[index] = feet;
      ASSERT_FALSE(std::abs(feet.x) < kBoardHalfWidth + kPersonRadius &&
                   std::abs(feet.z) < kBoardHalfDepth + kPersonRadius)
          << person->name << " on the board at " << feet.x << ", " << feet.z;
      for (const engine::GameObject* stand : stands) {
        ASSERT_FALSE(InStand(*stand, feet))
            << person->name << " in " << stand->name << " at " << feet.x << ", " << feet.z;
      }
      for (const glm::vec3& guard : guards) {
        ASSERT_GE(glm::distance(glm::vec2(feet.x, feet.z), glm::vec2(guard.x, guard.z)),
                  kGuardDistance)
            << person->name << " at " << feet.x << ", " << feet.z << " walks into the guard at "
            << guard.x << ", " << guard.z;
      }
      for (const glm::vec3& eye : eyes) {
        for (const glm::vec3& target : targets) {
          ASSERT_FALSE(Blocks(feet, eye, target))
              << person->name << " at " << feet.x << ", " << feet.z << " hides " << target.x
              << ", " << target.z << " from " << eye.x << ", " << eye.y << ", " << eye.z;
        }
      }
    }
  }
  EXPECT_GT(walked[0], 10.0f) << "the patrol is on its rounds";
  EXPECT_GT(walked[1], 10.0f) << "the patrol is on its rounds";
  EXPECT_EQ(walked[2], 0.0f) << "the smoking cop stands";
}

// Seen from where play happens, a tap on the smoking cop's chest goes through the real camera ray
// to his collider.
TEST_F(PatrolSceneTest, TheSmokingCopAnswersATapFromTheFirstViewpoint) {
  match.RunUntilPersonToMove();  // the camera has come to the first viewpoint
  engine::GameObject* smoker = nullptr;
  for (engine::GameObject* object : scene().AllObjectsInHierarchy()) {
    if (object->GetComponent<Cop>() != nullptr) smoker = object;
  }
  ASSERT_NE(smoker, nullptr);
  auto* animator = smoker->GetComponent<engine::Animator>();
  EXPECT_EQ(animator->GetInteger("arms"), 7);
  const glm::vec3 chest = smoker->transform().position() + glm::vec3(0, 1.3f, 0);
  const glm::vec3 onScreen = engine::Camera::main(scene())->WorldToScreenPoint(
      chest, app::MatchSession::kScreenSize);
  for (int tap = 0; tap < 2; ++tap) {
    ASSERT_EQ(engine::TapScreenPoint(scene(), glm::vec2(onScreen), app::MatchSession::kScreenSize),
              smoker);
    EXPECT_EQ(animator->GetInteger("arms"), tap);
  }
}

}  // namespace
}  // namespace tessaro

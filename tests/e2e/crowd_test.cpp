// The people round the board scene: every one of them animated, the guests dressed and seated,
// the cops in uniform, the running cop's two phases, and nobody (nor the stands) in the way of
// the board or a bank from any viewpoint of the camera tour.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <vector>

#include "board_match.h"
#include "engine/anim/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "presentation/anchor.h"
#include "presentation/move_camera.h"
#include "scenery/clothing.h"
#include "scenery/cop_animation_handler.h"
#include "scenery/running_cop.h"
#include "scenery/stadion_gues.h"

namespace tessaro {
namespace {

using testing::BoardMatch;

constexpr const char* kHairCuts[] = {"hair_a", "hair_b", "hair_c", "hair_d", "hair_e"};

engine::GameObject& Crowd(BoardMatch& match) {
  engine::GameObject* crowd = match.scene().Find("Crowd");
  EXPECT_NE(crowd, nullptr);
  return *crowd;
}

// The people of the crowd: every object that carries a model's skeleton.
std::vector<engine::GameObject*> People(engine::GameObject& crowd) {
  std::vector<engine::GameObject*> people;
  crowd.ForEachInHierarchy([&people](engine::GameObject& object) {
    if (object.FindChild("Armature") != nullptr) people.push_back(&object);
  });
  return people;
}

bool Shown(const engine::GameObject& person, const char* piece) {
  const engine::GameObject* found = person.FindChild(piece);
  EXPECT_NE(found, nullptr) << person.name << " has no " << piece;
  return found != nullptr && found->activeSelf();
}

engine::GameObject& Pistol(engine::GameObject& person) {
  engine::GameObject* glock = person.FindChild(
      "Armature/Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R/glock");
  EXPECT_NE(glock, nullptr) << person.name;
  return *glock;
}

TEST(BoardCrowd, AboutThirtyPeopleEachAnimatedTheGuestsDressedAndSeatedTheCopsInUniform) {
  BoardMatch match;
  match.session().Wait(0.5f);
  const std::vector<engine::GameObject*> people = People(Crowd(match));
  EXPECT_GE(people.size(), 25u);
  EXPECT_LE(people.size(), 35u);
  int guests = 0;
  int cops = 0;
  for (engine::GameObject* person : people) {
    auto* animator = person->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr) << person->name;
    EXPECT_TRUE(animator->controller) << person->name;
    if (person->GetComponent<clothing>() != nullptr) {
      ++guests;
      EXPECT_NE(person->GetComponent<StadionGues>(), nullptr) << person->name;
      EXPECT_EQ(animator->GetInteger("legs"), 3) << person->name << " is not seated";
      const auto hair = std::count_if(std::begin(kHairCuts), std::end(kHairCuts),
                                      [person](const char* cut) { return Shown(*person, cut); });
      EXPECT_EQ(hair, Shown(*person, "roober_suit") ? 0 : 1) << person->name;
    } else {
      ++cops;
      EXPECT_TRUE(Shown(*person, "police_suit")) << person->name;
      EXPECT_FALSE(Shown(*person, "t_shirt")) << person->name;
    }
  }
  EXPECT_GE(guests, 20);
  EXPECT_GE(cops, 4);
}

TEST(BoardCrowd, TheRunnerRunsFromTheStartThenStandsAndAimsWithThePistolShown) {
  BoardMatch match;
  std::vector<engine::GameObject*> runners;
  for (engine::GameObject* person : People(Crowd(match))) {
    if (person->GetComponent<RunningCop>() != nullptr) runners.push_back(person);
  }
  ASSERT_EQ(runners.size(), 1u);
  engine::GameObject& runner = *runners.front();
  auto& animator = *runner.GetComponent<engine::Animator>();
  match.session().Wait(1.0f);
  EXPECT_EQ(animator.GetInteger("arms"), 2);
  EXPECT_EQ(animator.GetInteger("legs"), 2);
  EXPECT_FALSE(Pistol(runner).activeSelf());
  match.session().Wait(1.5f);
  EXPECT_EQ(animator.GetInteger("arms"), 27);
  EXPECT_EQ(animator.GetInteger("legs"), 5);
  EXPECT_TRUE(Pistol(runner).activeSelf());
}

// A box in some object's space.
struct Box {
  glm::vec3 low;
  glm::vec3 high;
};

// Whether the segment from `from` to `to` passes through `box` (slabs, one axis at a time).
bool Crosses(const Box& box, glm::vec3 from, glm::vec3 to) {
  float enter = 0.0f;
  float leave = 1.0f;
  const glm::vec3 step = to - from;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(step[axis]) < 1e-6f) {
      if (from[axis] < box.low[axis] || from[axis] > box.high[axis]) return false;
      continue;
    }
    float near = (box.low[axis] - from[axis]) / step[axis];
    float far = (box.high[axis] - from[axis]) / step[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  return true;
}

// What could stand in a view: each person as the box round its joints (widened by a head's
// breadth), each shape of the stands as its own box.
class Obstacles {
 public:
  explicit Obstacles(engine::GameObject& crowd) {
    const std::vector<engine::GameObject*> people = People(crowd);
    for (engine::GameObject* person : people) AddPerson(*person);
    crowd.ForEachInHierarchy([&](engine::GameObject& object) {
      const auto* renderer = object.GetComponent<engine::MeshRenderer>();
      const bool worn = std::any_of(people.begin(), people.end(), [&object](auto* person) {
        return object.IsSelfOrDescendantOf(*person);
      });
      if (renderer == nullptr || worn) return;
      shapes_.push_back({&object, {-0.5f * renderer->size, 0.5f * renderer->size}});
    });
  }

  // The name of what stands between `eye` and `target`, or an empty text.
  std::string Between(glm::vec3 eye, glm::vec3 target) const {
    for (const auto& [name, box] : people_) {
      if (Crosses(box, eye, target)) return name;
    }
    for (const auto& [object, box] : shapes_) {
      const engine::Transform& place = object->transform();
      if (Crosses(box, place.InverseTransformPoint(eye), place.InverseTransformPoint(target))) {
        return object->parent()->name + "/" + object->name;
      }
    }
    return {};
  }

 private:
  void AddPerson(engine::GameObject& person) {
    Box box{glm::vec3(std::numeric_limits<float>::max()),
            glm::vec3(std::numeric_limits<float>::lowest())};
    person.ForEachInHierarchy([&box](engine::GameObject& joint) {
      box.low = glm::min(box.low, joint.transform().position());
      box.high = glm::max(box.high, joint.transform().position());
    });
    const glm::vec3 headBreadth(0.25f);
    people_.push_back({person.name, {box.low - headBreadth, box.high + headBreadth}});
  }

  std::vector<std::pair<std::string, Box>> people_;
  std::vector<std::pair<const engine::GameObject*, Box>> shapes_;
};

TEST(BoardCrowd, NothingOfItStandsBetweenAViewpointOfTheTourAndTheBoardOrABank) {
  BoardMatch match;
  match.session().Wait(3.0f);  // everyone in the pose of their first codes
  const Obstacles obstacles(Crowd(match));
  auto* tour = match.scene().Find("Camera")->GetComponent<MoveCamera>();
  ASSERT_NE(tour, nullptr);
  ASSERT_EQ(tour->cameraAnchors.size(), 4u);
  for (const engine::ObjectRef& viewpoint : tour->cameraAnchors) {
    const glm::vec3 eye = viewpoint->transform().position();
    for (const engine::ComponentRef<Anchor>& anchor : match.game().anchors) {
      EXPECT_EQ(obstacles.Between(eye, anchor->transform().position()), "")
          << "from " << viewpoint->name << " to " << anchor->gameObject().parent()->name << "/"
          << anchor->gameObject().name;
    }
  }
}

}  // namespace
}  // namespace tessaro

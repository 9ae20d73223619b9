/*
 * Exercises MoveCamera, which leaves the camera to an opening animation and then sends it round a
 * ring of viewpoints, facing a centre. Animator, mover and MoveCamera sit on one object.
 * StartAnimationEnded switches the animator off and starts the first glide, and MoveToNextTarget
 * starts the later ones. When a glide ends, the reachedAnchor listener records the object it was
 * given and the viewpoint the camera stands at.
 */
#include "presentation/move_camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/platform/application.h"
#include "presentation/move_to_target.h"
#include "tests/game_support/board_parts.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using testing::AddMover;
using testing::SceneRunner;

// Four of these steps make up the mover's one second. A quarter is exact in binary, so a glide
// ends on its fourth frame without rounding drift.
constexpr float kStep = 0.25f;

// A camera with its opening animation on, a one-second mover, and a ring of three viewpoints
// around a centre.
class MoveCameraTest : public ::testing::Test {
 protected:
  MoveCameraTest() {
    engine::GameObject& cameraObject = runner.Create("Camera");
    cameraObject.transform().SetPosition({0.0f, 10.0f, -10.0f});
    AddMover(cameraObject, 1.0f);
    animation = cameraObject.AddComponent<engine::Animator>();
    tour = cameraObject.AddComponent<MoveCamera>();
    for (const glm::vec3 place : {glm::vec3(0, 5, -5), glm::vec3(5, 5, 0), glm::vec3(0, 5, 5)}) {
      engine::GameObject& view = runner.Create("View");
      view.transform().SetPosition(place);
      tour->cameraAnchors.push_back(&view);
    }
    center = &runner.Create("Center");
    tour->center = center;
    tour->reachedAnchor.AddListener([this](engine::GameObject* object) {
      // The event carries the camera's own object rather than the viewpoint, so the place reached
      // is worked out from positions.
      arrivals.push_back(object);
      reached.push_back(ViewpointAtCamera());
    });
    runner.Begin();
    runner.Frame(kStep);
  }

  // Index of the first viewpoint within 0.01 of the camera, or -1 between viewpoints. The
  // tolerance is needed because the mover may end a glide that close to its target without landing
  // exactly on it.
  int ViewpointAtCamera() const {
    for (std::size_t i = 0; i < tour->cameraAnchors.size(); ++i) {
      const glm::vec3 offset =
          tour->cameraAnchors[i]->transform().position() - tour->transform().position();
      if (glm::length(offset) < 0.01f) return static_cast<int>(i);
    }
    return -1;
  }

  SceneRunner runner;
  engine::Animator* animation = nullptr;
  MoveCamera* tour = nullptr;
  engine::GameObject* center = nullptr;
  std::vector<engine::GameObject*> arrivals;
  std::vector<int> reached;
};

TEST_F(MoveCameraTest, TourVisitsTheViewpointsInARingAndReportsEachArrival) {
  tour->StartAnimationEnded();
  EXPECT_FALSE(animation->enabled());
  for (int step = 0; step < 4; ++step) {
    runner.Frames(4, kStep);
    // StartAnimationEnded began the first glide, so four visits take only three further steps: 0,
    // 1, 2 and round to 0 again.
    if (step < 3) tour->MoveToNextTarget();
  }
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(arrivals, std::vector<engine::GameObject*>(4, &tour->gameObject()));
  // The index already names the next viewpoint while the camera still stands at 0.
  EXPECT_EQ(tour->currTarget, 1);
}

TEST_F(MoveCameraTest, KeepsFramesSmoothThroughTheOpeningFlightAndTheGlideButNotAfter) {
  engine::Application& application = engine::Application::Shared();
  // Taking the request also clears it, so each call tells about its own frame only.
  const auto smoothFrame = [&] {
    runner.Frame(kStep);
    return application.TakeSmoothFramesRequest();
  };
  EXPECT_TRUE(smoothFrame()) << "the opening flight";
  tour->StartAnimationEnded();
  for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(smoothFrame()) << "glide frame " << frame;
  ASSERT_EQ(reached, std::vector<int>{0});
  EXPECT_FALSE(smoothFrame()) << "at the viewpoint the window may rest";
}

TEST_F(MoveCameraTest, FacesTheCentreOnceTheOpeningAnimationIsOff) {
  const glm::quat before = tour->transform().rotation();
  runner.Frame(kStep);
  EXPECT_EQ(tour->transform().rotation(), before) << "the animation owns the camera meanwhile";
  tour->StartAnimationEnded();
  // Two frames are half a glide, so this checks that the camera faces the centre while still under
  // way.
  runner.Frames(2, kStep);
  const glm::vec3 toCenter =
      glm::normalize(center->transform().position() - tour->transform().position());
  EXPECT_NEAR(glm::dot(tour->transform().forward(), toCenter), 1.0f, 1e-5f);
}

TEST_F(MoveCameraTest, EndOfTheAnimationWhileAlreadyOffStillTakesATourStep) {
  // With the animator already off there is nothing left to switch, but the first glide must start
  // all the same.
  animation->SetEnabled(false);
  tour->StartAnimationEnded();
  runner.Frames(4, kStep);
  EXPECT_EQ(reached, std::vector<int>{0});
}

TEST_F(MoveCameraTest, EmptyRingOnlySwitchesTheAnimationOff) {
  tour->cameraAnchors.clear();
  const glm::vec3 before = tour->transform().position();
  tour->StartAnimationEnded();
  // Eight frames are twice the length of a glide, so a stray movement would have ended and been
  // reported by now.
  runner.Frames(8, kStep);
  EXPECT_FALSE(animation->enabled());
  EXPECT_EQ(tour->transform().position(), before);
  EXPECT_TRUE(arrivals.empty());
}

TEST_F(MoveCameraTest, IndexOutOfRangeStartsFromTheFirstViewpoint) {
  // The ring has three viewpoints, so 7 must be brought back to 0 before it is used as an index.
  tour->currTarget = 7;
  tour->StartAnimationEnded();
  runner.Frames(4, kStep);
  EXPECT_EQ(reached, std::vector<int>{0});
}

}  // namespace
}  // namespace tessaro

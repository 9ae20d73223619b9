#include "presentation/orbit_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "presentation/move_camera.h"
#include "presentation/move_to_target.h"
#include "tests/game_support/board_parts.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using engine::InputEvent;
using engine::PointerMoved;
using engine::PointerPressed;
using engine::PointerReleased;
using engine::WheelScrolled;

constexpr float kStep = 0.25f;
constexpr int kRight = 1;

// The camera with its opening animation, a one-second mover, a tour of two viewpoints round the
// origin (in front at yaw 0, pitch 45, distance 10; and to the right) and the orbit, fed through
// the shared input.
class OrbitCameraTest : public ::testing::Test {
 protected:
  OrbitCameraTest() {
    engine::Input::Shared().SetSource(input);
    engine::GameObject& camera = runner.Create("Camera");
    camera.transform().SetPosition({0.0f, 20.0f, -20.0f});
    mover = &testing::AddMover(camera, 1.0f);
    animation = camera.AddComponent<engine::Animator>();
    tour = camera.AddComponent<MoveCamera>();
    orbit = camera.AddComponent<OrbitCamera>();
    const float side = 10.0f / std::sqrt(2.0f);
    for (const glm::vec3 place : {glm::vec3(0, side, -side), glm::vec3(side, side, 0)}) {
      engine::GameObject& view = runner.Create("View");
      view.transform().SetPosition(place);
      tour->cameraAnchors.push_back(&view);
    }
    tour->center = &runner.Create("Centre");
    runner.Begin();
    Frames(1);
  }
  ~OrbitCameraTest() override { engine::Input::Shared().SetSource(nullptr); }

  // Ends the opening flight and lets the tour glide to its first viewpoint.
  void ReachTheFirstViewpoint() {
    tour->StartAnimationEnded();
    Frames(5);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Input::Shared().BeginFrame();
      runner.Frame(kStep);
    }
  }
  void Play(std::vector<InputEvent> events) {
    input->Frame(std::move(events));
    Frames(1);
  }
  // A drag of `button` by `pixels` (x right, y down on the screen): pressed, moved, released.
  void Drag(int button, glm::vec2 pixels) {
    const glm::vec2 from{400, 300};
    Play({PointerPressed{button, from}});
    Play({PointerMoved{from + pixels, pixels}});
    Play({PointerReleased{button, from + pixels}});
  }

  glm::vec3 offset() const { return tour->transform().position(); }
  float yaw() const { return glm::degrees(std::atan2(offset().x, -offset().z)); }
  float pitch() const {
    return glm::degrees(std::atan2(offset().y, std::hypot(offset().x, offset().z)));
  }
  float distance() const { return glm::length(offset()); }

  std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
  testing::SceneRunner runner;
  MoveToTarget* mover = nullptr;
  engine::Animator* animation = nullptr;
  MoveCamera* tour = nullptr;
  OrbitCamera* orbit = nullptr;
};

TEST_F(OrbitCameraTest, DraggingTheRightButtonTurnsTheViewWithinItsLimits) {
  ReachTheFirstViewpoint();
  ASSERT_NEAR(pitch(), 45.0f, 0.5f);
  const struct {
    glm::vec2 pixels;
    float yaw, pitch;
  } drags[] = {
      {{100, 0}, 30, 45},        // right: round to the right, 0.3 degrees a pixel
      {{0, 50}, 30, 60},         // down: higher above the board
      {{1000, 0}, 90, 60},       // as far round as the limit
      {{-700, -1000}, -90, 25},  // down to the lowest pitch, round to the other limit
      {{0, -100}, -90, 25},
  };
  for (const auto& drag : drags) {
    Drag(kRight, drag.pixels);
    EXPECT_NEAR(yaw(), drag.yaw, 0.1f) << drag.pixels.x << " " << drag.pixels.y;
    EXPECT_NEAR(pitch(), drag.pitch, 0.1f) << drag.pixels.x << " " << drag.pixels.y;
    EXPECT_NEAR(distance(), 10.0f, 1e-3f);
    const glm::vec3 toCentre = glm::normalize(-offset());
    EXPECT_NEAR(glm::dot(tour->transform().forward(), toCentre), 1.0f, 1e-5f);
  }
  const glm::vec3 before = offset();
  Drag(0, {200, 0});
  EXPECT_EQ(offset(), before) << "the left button taps the board, it does not turn the view";
}

TEST_F(OrbitCameraTest, TheWheelZoomsWithinItsLimits) {
  ReachTheFirstViewpoint();
  Play({WheelScrolled{1}});
  EXPECT_NEAR(distance(), 9.0f, 1e-3f);
  Play({WheelScrolled{-2}});
  EXPECT_NEAR(distance(), 9.0f / 0.81f, 1e-3f);
  Play({WheelScrolled{30}});
  EXPECT_NEAR(distance(), orbit->minDistance, 1e-3f);
  Play({WheelScrolled{-30}});
  EXPECT_NEAR(distance(), orbit->maxDistance, 1e-3f);
  EXPECT_NEAR(pitch(), 45.0f, 0.5f) << "zooming keeps the direction";
}

// An orbit taken in the middle of a glide stops it; View then brings the camera back to the
// viewpoint it was making for, and the next View steps on round the ring.
TEST_F(OrbitCameraTest, ViewReturnsFromAnOrbitToTheToursViewpoint) {
  ReachTheFirstViewpoint();
  tour->MoveToNextTarget();
  Frames(1);
  Drag(kRight, {40, 0});
  const glm::vec3 orbited = offset();
  Frames(3);
  EXPECT_FALSE(mover->move);
  EXPECT_EQ(offset(), orbited) << "the glide no longer moves the camera";
  tour->MoveToNextTarget();
  Frames(5);
  EXPECT_NEAR(glm::length(offset() - tour->cameraAnchors[1]->transform().position()), 0.0f, 0.02f);
  tour->MoveToNextTarget();
  Frames(5);
  EXPECT_NEAR(glm::length(offset() - tour->cameraAnchors[0]->transform().position()), 0.0f, 0.02f);
}

TEST_F(OrbitCameraTest, NothingTurnsDuringTheOpeningFlight) {
  const glm::vec3 before = offset();
  Drag(kRight, {300, 100});
  Play({WheelScrolled{3}});
  EXPECT_EQ(offset(), before);
  ReachTheFirstViewpoint();
  Drag(kRight, {100, 0});
  EXPECT_NEAR(yaw(), 30.0f, 0.1f);
}

}  // namespace
}  // namespace tessaro

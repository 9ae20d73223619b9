/*
 * Plays the physics demo scene twice from a fresh clock and expects identical object positions and
 * log lines, then counts lines of the first run to see that taps, ray hits and triggers happened
 * as the scene intends. RunDemo builds its own registry, scene manager and frame loop, while the
 * clock and the log are the shared ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/nav/nav_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/runtime/log.h"
#include "engine/runtime/log_recorder.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace tessaro::engine {
namespace {

struct DemoRun {
  // In hierarchy order, so two runs can be compared index by index.
  std::vector<glm::vec3> places;
  std::vector<std::string> lines;
};

// Five seconds of the physics demo scene, as `tessaro headless` runs it.
DemoRun RunDemo() {
  ComponentRegistry registry;
  RegisterRenderComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterNavigationComponents(registry);
  // Attached before the scene is loaded, so lines logged during loading are kept as well.
  LogRecorder recorder(Log::Shared());
  // The clock is shared by both runs; without this reset the second would start at the time where
  // the first ended.
  Time::Shared() = Time{};
  SceneManager scenes(registry, TESSARO_SCENES_DIR, Time::Shared());
  EXPECT_EQ(scenes.LoadNow("PhysicsDemo"), std::nullopt);
  FrameLoop loop(scenes, Time::Shared());
  // 300 frames of 1/60 s make the five seconds. A fixed frame time keeps the machine's speed out
  // of the result.
  loop.RunFrames(300, 1.0f / 60.0f);
  DemoRun run;
  for (GameObject* object : scenes.activeScene()->AllObjectsInHierarchy()) {
    run.places.push_back(object->transform().position());
  }
  run.lines = recorder.Lines();
  return run;
}

// Counts lines, not occurrences: a line that holds the part twice counts once.
int CountLinesWith(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&part](const auto& line) {
    return line.find(part) != std::string::npos;
  }));
}

TEST(PhysicsDemoTest, RunsTheSameEveryTimeAndDoesWhatItShows) {
  const DemoRun first = RunDemo();
  const DemoRun second = RunDemo();
  // Compared exactly, without a tolerance, so even a rounding difference between the runs fails.
  EXPECT_EQ(first.places, second.places);
  EXPECT_EQ(first.lines, second.lines);

  const auto& lines = first.lines;
  EXPECT_EQ(CountLinesWith(lines, "\"Button\" tapped"), 2);  // on the object, then on the screen
  EXPECT_EQ(CountLinesWith(lines, "hit \"Button\""), 1);
  EXPECT_EQ(CountLinesWith(lines, "\"SwitchedOff\": not tappable"), 1);
  EXPECT_EQ(CountLinesWith(lines, "\"SwitchedOff\" tapped"), 0);
  EXPECT_EQ(CountLinesWith(lines, "\"Goal\" trigger enter \"Walker\""), 1);
  EXPECT_EQ(CountLinesWith(lines, "\"Walker\" arrives at \"Goal\""), 1);
  EXPECT_EQ(CountLinesWith(lines, "trigger enter \"Ground\""), 0);
}

}  // namespace
}  // namespace tessaro::engine

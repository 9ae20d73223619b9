/*
 * Checks how a scene is loaded, replaced and refused, by running frames over small scene files
 * written to a temporary folder. A request through LoadScene or ReloadScene waits for the end of
 * the frame, so those tests run a frame before looking, while LoadNow answers at once with a
 * problem text or nullopt. The clock and the log are shared beyond a single test, so the clock is
 * reset first and a recorder is made just before the frame whose lines count.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/quoted.h"
#include "engine/runtime/log_recorder.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/demo_components.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "test_components.h"

namespace tessaro::engine {
namespace {

namespace fs = std::filesystem;

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    Time::Shared() = Time{};
    testing::RegisterTestComponents(registry);
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it.
    std::ofstream(folder / "Menu.json") << R"({"objects": [{"name": "Title"}]})";
    std::ofstream(folder / "Board.json")
        << R"({"objects": [{"name": "Coin", "components": [{"type": "Slider", "speed": 2}]}]})";
    std::ofstream(folder / "Broken.json") << R"({"objects": [{"name": "Coin", "components": [
        {"type": "Slider"}, {"type": "Nonsense"}]}]})";
    std::ofstream(folder / "Overflow.json") << R"({"objects": [{"name": "Coin",
        "transform": {"position": [1e400, 0, 0]}}]})";
    std::ofstream(folder / "LongInclude.json")
        << R"({"objects": [{"include": ")" + std::string(300, 'n') + R"(.json"}]})";
  }
  ~SceneManagerTest() override { fs::remove_all(folder); }

  static fs::path MakeFolder() {
    fs::path made = fs::temp_directory_path() /
                    ("tessaro-scenes-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(made);
    return made;
  }

  ComponentRegistry registry;
  fs::path folder = MakeFolder();
  SceneManager manager{registry, folder, Time::Shared()};
  FrameLoop loop{manager, Time::Shared()};
};

TEST_F(SceneManagerTest, LoadsByNameAtTheEndOfTheFrame) {
  ASSERT_EQ(manager.LoadNow("Menu"), std::nullopt);
  EXPECT_EQ(manager.GetActiveSceneName(), "Menu");
  Scene* menu = manager.activeScene();
  menu->LoadScene("Board");
  EXPECT_EQ(manager.activeScene(), menu) << "nothing changes before the frame ends";
  loop.RunFrame(0.5f);
  EXPECT_EQ(manager.GetActiveSceneName(), "Board");
  // The frame that swapped the scenes did not move the new coin: two further frames of 0.5 s at
  // speed 2 give 2 * 0.5 * 2 = 2, where a third would give 3.
  loop.RunFrames(2, 0.5f);
  EXPECT_EQ(manager.activeScene()->FindByPath("Coin")->transform().position().x, 2.0f);
}

TEST_F(SceneManagerTest, ReloadStartsTheSceneAfresh) {
  manager.LoadNow("Board");
  loop.RunFrames(3, 0.5f);
  manager.ReloadScene();
  // The old coin stood at 3 before this frame; the fresh one must be at 0, not yet updated.
  loop.RunFrame(0.5f);
  EXPECT_EQ(manager.GetActiveSceneName(), "Board");
  EXPECT_EQ(manager.activeScene()->FindByPath("Coin")->transform().position().x, 0.0f);
}

TEST_F(SceneManagerTest, SceneThatCannotLoadLeavesTheCurrentOneRunningAndLogsOneLine) {
  manager.LoadNow("Menu");
  Scene* menu = manager.activeScene();
  for (const char* name : {"Broken", "Overflow", "LongInclude", "Missing", "../Menu", ""}) {
    LogRecorder recorder(Log::Shared());
    manager.LoadScene(name);
    loop.RunFrame(0.5f);
    EXPECT_EQ(manager.activeScene(), menu) << name;
    const auto lines = recorder.Lines();
    ASSERT_EQ(lines.size(), 1u) << name;
    // With a start of 0, rfind can match only at the very beginning, so this checks the prefix and
    // leaves the reason after it open.
    EXPECT_EQ(lines[0].rfind("cannot load scene \"" + std::string(name) + "\": ", 0), 0u)
        << lines[0];
  }
}

// A file changed on disk while its scene runs: a refused reload keeps the scene and names the file.
TEST_F(SceneManagerTest, RefusedReloadKeepsTheRunningScene) {
  ASSERT_EQ(manager.LoadNow("Board"), std::nullopt);
  Scene* board = manager.activeScene();
  loop.RunFrames(2, 0.5f);
  const std::string file = (folder / "Board.json").string();
  const struct {
    std::string text;
    std::string problem;
  } edits[] = {
      {R"({"objects": [{"name": "Coin", "transform": {"position": [1e400, 0, 0]}}]})",
       file + ":1:62: number overflow parsing '1e400'"},
      {R"({"objects": [{"include": ")" + std::string(300, 'n') + R"(.json"}]})",
       file + ":/objects/0/include: include \"" + std::string(kShownPathLength, 'n') +
           "...\" cannot be checked (File name too long)"},
  };
  for (const auto& edit : edits) {
    std::ofstream(folder / "Board.json") << edit.text;
    LogRecorder recorder(Log::Shared());
    manager.ReloadScene();
    loop.RunFrame(0.5f);
    EXPECT_EQ(manager.activeScene(), board);
    EXPECT_EQ(recorder.Lines(),
              std::vector<std::string>{"cannot load scene \"Board\": " + edit.problem});
  }
  // Two frames before the edits and one for each edit: 4 * 0.5 * 2 = 4.
  EXPECT_EQ(manager.activeScene()->FindByPath("Coin")->transform().position().x, 4.0f)
      << "the scene ran on through both frames";
  // Here the cut applies to the whole path, so the folder uses up part of the kShownPathLength
  // characters.
  const std::string name(300, 'n');
  EXPECT_EQ(manager.LoadNow(name), (folder / name).string().substr(0, kShownPathLength) +
                                       "...: no such scene file (File name too long)");
}

TEST_F(SceneManagerTest, LoadNowReportsTheProblem) {
  // The problem points at index 1, since the Slider at index 0 is a known type.
  EXPECT_EQ(manager.LoadNow("Broken"),
            (folder / "Broken.json").string() +
                ":/objects/0/components/1/type: unknown component \"Nonsense\"");
  EXPECT_EQ(manager.activeScene(), nullptr);
}

// The project's demo scene loads, and two runs of it end in exactly the same place.
TEST(DemoScene, RunsTheSameEveryTime) {
  ComponentRegistry registry;
  RegisterSceneComponents(registry);
  auto run = [&registry] {
    // Both runs must start from the same clock; the second would otherwise begin where the first
    // left off.
    Time::Shared() = Time{};
    SceneManager manager(registry, TESSARO_SCENES_DIR, Time::Shared());
    EXPECT_EQ(manager.LoadNow("Demo"), std::nullopt);
    FrameLoop loop(manager, Time::Shared());
    loop.RunFrames(150, 1.0f / 60.0f);
    std::vector<glm::vec3> places;
    for (GameObject* object : manager.activeScene()->AllObjectsInHierarchy()) {
      places.push_back(object->transform().position());
    }
    return places;
  };
  const auto first = run();
  // Two empty lists would compare equal and prove nothing. The comparison after this is exact,
  // without a tolerance.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace tessaro::engine

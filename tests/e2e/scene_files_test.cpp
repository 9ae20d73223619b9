// Every shipped scene file is written back as it reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_design.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_writer.h"
#include "session/engine_setup.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

const fs::path kScenes = TESSARO_SCENES_DIR;

class ShippedScenes : public ::testing::Test {
 protected:
  ShippedScenes() { app::RegisterComponentTypes(registry); }

  engine::ComponentRegistry registry;
  engine::Time clock;
  engine::SceneManager scenes{registry, kScenes, clock};
};

// Read, written, read again: the same objects, fields and assets, so the same text once more.
TEST_F(ShippedScenes, ReadWrittenAndReadAgainGiveTheSameScene) {
  int written = 0;
  for (const auto& file : fs::directory_iterator(kScenes)) {
    if (file.path().extension() != ".json") continue;
    const std::string name = file.path().stem().string();
    std::string problem;
    const std::unique_ptr<engine::Scene> read = scenes.Read(name, problem);
    ASSERT_NE(read, nullptr) << problem;
    const std::string text = engine::SceneWriter(*read, registry).Text();
    const std::unique_ptr<engine::Scene> again =
        engine::ParseSceneText(text, name + ".json", kScenes, registry, clock);
    EXPECT_EQ(engine::SceneWriter(*again, registry).Text(), text) << name;
    EXPECT_EQ(again->AllObjectsInHierarchy().size(), read->AllObjectsInHierarchy().size());
    ++written;
  }
  EXPECT_GE(written, 4);
}

// The menu's texts are laid out by the design step, not by hand: run on the committed file, it
// changes nothing and would save the file as it is.
TEST_F(ShippedScenes, TheMenuIsAsItsDesignStepLeavesIt) {
  std::string problem;
  const std::optional<engine::DesignedScene> designed =
      engine::DesignScene(scenes, "MainMenu", problem);
  ASSERT_TRUE(designed) << problem;
  EXPECT_TRUE(designed->changes.empty()) << designed->changes.front();
  std::ifstream file(kScenes / "MainMenu.json", std::ios::binary);
  std::ostringstream committed;
  committed << file.rdbuf();
  EXPECT_EQ(committed.str(), designed->text)
      << "run `tessaro design --scene MainMenu --write` after editing scenes/MainMenu.json";
}

}  // namespace
}  // namespace tessaro

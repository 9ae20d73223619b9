// Every shipped scene file is written back as it reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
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

}  // namespace
}  // namespace tessaro

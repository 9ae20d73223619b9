// The generated person as the engine reads it: a scene that places one person from the
// templates has its joints, its pieces with their renderers and the props in the right hand.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "session/engine_setup.h"

namespace tessaro::people {
namespace {

// The folder comes from the build as a macro and is handed to the parser along with the scene
// text, whose asset and include paths are relative.
const std::filesystem::path kScenes = TESSARO_SCENES_DIR;

// The smallest scene that places the person. The object's name, Cop, becomes the first part of
// every path the tests look up.
constexpr const char* kScene = R"({
  "assets": ["people/model.json", "people/animations.json"],
  "objects": [ { "name": "Cop", "include": "people/person.json" } ]
})";

// Also serves as the prefix for the props, which hang below this joint.
constexpr const char* kHandR =
    "Cop/Armature/Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R";

class PersonScene : public ::testing::Test {
 protected:
  // The component types are registered before parsing, as the parser is given the registry to work
  // with. A scene error becomes a fatal failure with its message, and the test body is then
  // skipped, so no test meets an empty scene_.
  void SetUp() override {
    app::RegisterComponentTypes(registry_);
    try {
      scene_ = engine::ParseSceneText(kScene, "PersonCheck.json", kScenes, registry_, clock_);
    } catch (const engine::SceneFileError& error) {
      FAIL() << error.what();
    }
  }

  const engine::GameObject* Object(const std::string& path) const {
    return scene_->FindByPath(path);
  }

  // Members are destroyed in reverse order, so the scene goes first, while the registry and clock
  // it was parsed with still exist. Keep scene_ last.
  engine::ComponentRegistry registry_;
  engine::Time clock_;
  std::unique_ptr<engine::Scene> scene_;
};

TEST_F(PersonScene, JointsAreObjectsByPath) {
  for (const char* path : {"Cop/Armature/Hips", "Cop/Armature/Hips/Spine/Chest/Neck/Head", kHandR,
                           "Cop/Armature/Hips/UpperLeg.L/LowerLeg.L/Foot.L/Toes.L"}) {
    EXPECT_NE(Object(path), nullptr) << path;
  }
}

TEST_F(PersonScene, EveryClothingPieceHasASkinnedRendererAndTheSkinWearsSkin) {
  for (const char* piece :
       {"skin_head", "skin_body", "hair_a", "hair_e", "beard_d", "cap3", "chain2", "banker_suit",
        "fireman_suit_hat", "roober_suit_hat", "worker_suit", "glasses", "jacket", "scarf",
        "shoes3", "tank_top", "trousers"}) {
    const engine::GameObject* object = Object(std::string("Cop/") + piece);
    // Each of these checks must stop the test, because the next step dereferences the pointer.
    ASSERT_NE(object, nullptr) << piece;
    const auto* renderer = object->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr) << piece;
    ASSERT_NE(renderer->sharedMaterial(), nullptr) << piece;
    // The body parts share one material, so skin_head expects "skin", while any other piece
    // expects its own name, as jacket expects "jacket".
    const std::string expected = std::string(piece).starts_with("skin_") ? "skin" : piece;
    EXPECT_EQ(renderer->sharedMaterial()->name, expected);
  }
}

TEST_F(PersonScene, PropsSitSwitchedOffInTheRightHand) {
  for (const char* prop : {"cigarette", "glock", "axe", "crowbar"}) {
    const engine::GameObject* object = Object(std::string(kHandR) + "/" + prop);
    // A prop must be found by its path even though it is switched off.
    ASSERT_NE(object, nullptr) << prop;
    EXPECT_FALSE(object->activeSelf()) << prop;
    EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr) << prop;
  }
}

}  // namespace
}  // namespace tessaro::people

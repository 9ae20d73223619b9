// A scene file that places a tiny two-joint arm read from glTF: its node tree as objects, the
// skinned renderer's joints, bind matrices and weights in the engine's axes (x mirrored), and the
// refusals of broken model files.
#include "engine/model/model_components.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_components.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "tests/engine/scene_support/scene_refusal.h"
#include "tiny_arm.h"

namespace tessaro::engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The scene overlaps the model on purpose. Its material "skin" shares a name with the model's own,
// and its "Armature" and "Upper" entries name nodes that the model brings along, so the test can
// tell merging from copying.
constexpr const char* kArmScene = R"({
  "materials": { "skin": { "color": [0, 0, 1] } },
  "meshes": { "arm": { "file": "models/arm.gltf" } },
  "objects": [ { "name": "Player", "model": "arm",
                 "children": [ { "name": "Armature", "children": [
                   { "name": "Upper", "tag": "Shoulder" } ] } ] } ]
})";

class ModelLoadingTest : public ::testing::Test {
 protected:
  // The component types are registered before a test parses its scene, and a valid arm is written
  // so that each test starts from a working model.
  ModelLoadingTest() {
    RegisterRenderComponents(registry);
    RegisterModelComponents(registry);
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() /
           ("tessaro-model-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    outside = root.string() + "-outside.bin";
    testing::WriteTinyArm(root / "models", testing::TinyArm());
  }
  // remove_all deletes a symbolic link itself and not what it points to, which matters for the
  // test that links to the whole temporary folder. Removing the outside file is no error when the
  // test did not create it.
  ~ModelLoadingTest() override {
    fs::remove_all(root);
    fs::remove(outside);
  }

  // The text is parsed straight from memory: "Arm.json" only serves as the name that refusals
  // begin with, while model paths are looked up from the root folder.
  std::unique_ptr<Scene> Parse(const std::string& text) {
    return ParseSceneText(text, "Arm.json", root, registry, Time::Shared());
  }

  ComponentRegistry registry;
  fs::path root;
  fs::path outside;  // a file beside the scenes folder, not in it
};

TEST_F(ModelLoadingTest, PlacesTheNodeTreeWithItsSkinnedRendererInTheEnginesAxes) {
  auto scene = Parse(kArmScene);
  GameObject* upper = scene->FindByPath("Player/Armature/Upper");
  GameObject* lower = scene->FindByPath("Player/Armature/Upper/Lower");
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(upper->tag, "Shoulder") << "the file's entry merges into the generated child";
  EXPECT_EQ(scene->FindByPath("Player")->children().size(), 2u) << "Armature and Arm, no copy";
  // The file moves "Lower" by +1 along x, which becomes -1 once x is mirrored.
  EXPECT_EQ(lower->transform().localPosition(), glm::vec3(-1, 0, 0));

  const auto* renderer =
      scene->FindByPath("Player/Arm")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // The bones follow the order of the skin's joint list, because the vertex influences refer to
  // them by position in it.
  ASSERT_EQ(renderer->bones.size(), 2u);
  EXPECT_EQ(renderer->bones[0], upper);
  EXPECT_EQ(renderer->bones[1], lower);
  EXPECT_EQ(renderer->rootBone, upper);
  ASSERT_NE(renderer->sharedMaterial(), nullptr);
  EXPECT_EQ(renderer->sharedMaterial()->name, "skin");
  EXPECT_EQ(renderer->sharedMaterial()->color, (Color{0.9f, 0.6f, 0.5f, 1}))
      << "the model's own material, not the scene's \"skin\"";
  // A model's material is stored under the mesh's name and its own, which keeps "arm/skin" apart
  // from the scene's "skin".
  EXPECT_EQ(scene->assets().Find<Material>("arm/skin").get(), renderer->sharedMaterial());

  const std::shared_ptr<const Mesh> mesh = renderer->sharedMesh.get();
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->geometry.vertices.size(), 4u);
  EXPECT_EQ(mesh->geometry.vertices[2].position, glm::vec3(-2, 0, 0));
  ASSERT_EQ(mesh->jointCount(), 2u);
  // The inverse bind matrix of "Lower" moves by -1 along x in the file. Mirroring flips that to
  // +1, which cancels the joint's place at -1.
  EXPECT_EQ((*mesh->bindPoses)[1], glm::translate(glm::mat4(1.0f), glm::vec3(1, 0, 0)));
  ASSERT_EQ(mesh->influences.size(), 4u);
  // Vertex 1 hangs half on joint 0 and half on joint 1. The two unused slots have weight 0.
  EXPECT_EQ(mesh->influences[1].joints, glm::u8vec4(0, 1, 0, 0));
  EXPECT_EQ(mesh->influences[1].weights, glm::vec4(0.5f, 0.5f, 0, 0));
  EXPECT_EQ(mesh->influences[3].joints.x, 1);

  GameObject& copy = scene->Instantiate(*scene->FindByPath("Player"));
  const auto* copied = copy.GetComponentInChildren<SkinnedMeshRenderer>();
  ASSERT_NE(copied, nullptr);
  // Two steps up from "Upper" lie "Armature" and then the copied player. Bones still pointing at
  // the original would end at the original player instead.
  EXPECT_EQ(copied->bones[0].get()->parent()->parent(), &copy)
      << "the copy's renderer is posed by the copy's joints";
}

// Each case breaks the tiny arm's file in one way.
TEST_F(ModelLoadingTest, RefusesBrokenModelFilesNamingTheFile) {
  struct Case {
    const char* what;
    std::function<void(json&)> breakIt;
    // A piece of text that the refusal has to contain, wherever it stands.
    const char* problem;
  };
  // Most entries leave the rest of the file valid, so that the intended fault is the one reported.
  // A count of 400 positions needs 4800 bytes where the view has 48. The index case reads the
  // matrices as indices, where the float 1 turns into the shorts 0 and 16256, far past the last
  // vertex, 3.
  const Case cases[] = {
      {"not glTF", [](json& d) { d = json::array({1, 2}); }, "model \"models/arm.gltf\": "},
      {"no version", [](json& d) { d.erase("asset"); }, "model \"models/arm.gltf\": "},
      {"accessor past its view",
       [](json& d) { d["accessors"][0]["count"] = 400; }, "accessor"},
      {"no such accessor",
       [](json& d) { d["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = 9; },
       "accessor"},
      {"index past the vertices", [](json& d) { d["accessors"][1]["bufferView"] = 4; }, "index"},
      {"more than four joints a vertex",
       [](json& d) {
         // The second set reuses the accessors of the first, so its data is readable and just the
         // number of joints is too high.
         json& attributes = d["meshes"][0]["primitives"][0]["attributes"];
         attributes["JOINTS_1"] = 2;
         attributes["WEIGHTS_1"] = 3;
       },
       "more than four joints move a vertex"},
      {"too many joints",
       [](json& d) {
         json& joints = d["skins"][0]["joints"];
         // The arm's own two joints and 63 more make 65, one above the limit.
         for (int i = 0; i < 63; ++i) {
           // A new node's index is the size of the list before it is added, so the child and joint
           // entries have to be written before the node itself.
           d["nodes"][2]["children"].push_back(d["nodes"].size());
           joints.push_back(d["nodes"].size());
           d["nodes"].push_back({{"name", "Finger" + std::to_string(i)}});
         }
       },
       "65 joints, more than the 64"},
      {"buffer outside the scenes folder",
       [this](json& d) {
         // A real, complete buffer is put outside the folder, so the refusal can only come from
         // where it lies and not from a missing file.
         fs::copy_file(root / "models" / "arm.bin", outside, fs::copy_options::overwrite_existing);
         // The path starts from the model's folder: the first ".." leads to the root and the
         // second to the folder that holds it.
         d["buffers"][0]["uri"] = "../../" + outside.filename().string();
       },
       "outside"},
      {"image outside the scenes folder",
       [](json& d) {
         // The image is reached through the material's texture 0, whose source is image 0, so the
         // three entries belong together.
         d["images"] = {{{"uri", "../../face.png"}}};
         d["textures"] = {{{"source", 0}}};
         d["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
       },
       "image \"../../face.png\""},
  };
  for (const Case& c : cases) {
    // Starts from a fresh document each time, so that the faults of earlier cases do not add up.
    json document = testing::TinyArm();
    c.breakIt(document);
    testing::WriteTinyArm(root / "models", document);
    const std::string refusal = testing::RefusalOf([&] { Parse(kArmScene); });
    // The refusal has to name the scene file, the place in it and the model file, in that order,
    // before it tells the problem.
    EXPECT_TRUE(refusal.starts_with("Arm.json:/meshes/arm: model \"models/arm.gltf\": "))
        << c.what << ": " << refusal;
    EXPECT_NE(refusal.find(c.problem), std::string::npos) << c.what << ": " << refusal;
  }
}

TEST_F(ModelLoadingTest, RefusesModelPathsThatLeadNowhereOrOutOfTheScenesFolder) {
  // By its text, "models/out/arm.gltf" stays inside the root, but the link leads out. The case
  // fails if paths are compared without following links.
  fs::create_symlink(fs::temp_directory_path(), root / "models" / "out");
  // The text begins with the four letters that mark a binary glTF file, so the loader has to
  // refuse what follows them. The stream closes at the end of the statement, which puts the text
  // on disk before it is read.
  std::ofstream(root / "models" / "text.glb") << "glTF but not really";
  const std::pair<const char*, const char*> cases[] = {
      {"models/none.gltf", "no such file"},
      {"../arm.gltf", "outside"},
      {"models/out/arm.gltf", "outside"},
      {"models/text.glb", "model \"models/text.glb\": "},
  };
  for (const auto& [file, problem] : cases) {
    const std::string refusal = testing::RefusalOf([&] {
      // The list of objects is empty, so the refusal has to come from loading the mesh entry and
      // not from placing it.
      Parse(std::string(R"({"meshes": {"arm": {"file": ")") + file + R"("}}, "objects": []})");
    });
    EXPECT_TRUE(refusal.starts_with("Arm.json:/meshes/arm")) << file << ": " << refusal;
    EXPECT_NE(refusal.find(problem), std::string::npos) << file << ": " << refusal;
  }
}

}  // namespace
}  // namespace tessaro::engine

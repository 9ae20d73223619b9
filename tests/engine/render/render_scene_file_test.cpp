/*
 * Checks that render components and materials are read from scene text, and that bad values are
 * refused with a useful message. The fixture registers the render components, which must happen
 * before parsing so that their type names are known. Parse builds a scene from a string; Refusal
 * runs the same parse and returns the message of its failure. One test reads a full scene and
 * looks at the resulting objects, the other feeds in one faulty component at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_components.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "tests/engine/scene_support/scene_refusal.h"

namespace tessaro::engine {
namespace {

class RenderSceneFileTest : public ::testing::Test {
 protected:
  RenderSceneFileTest() { RegisterRenderComponents(registry); }

  std::unique_ptr<Scene> Parse(const std::string& text) {
    // No file is read for the scene itself: the text is passed in, and "Board.json" is the name
    // that error messages begin with.
    return ParseSceneText(text, "Board.json", ".", registry, Time::Shared());
  }
  std::string Refusal(const std::string& text) {
    return testing::RefusalOf([&] { Parse(text); });
  }

  ComponentRegistry registry;
};

TEST_F(RenderSceneFileTest, ReadsMaterialsRenderersCamerasTextsAndLights) {
  auto scene = Parse(R"({
    "materials": {"wood": {"color": [0.6, 0.4, 0.2], "mainTexture": "textures/wood.png"},
                  "logo": {"color": [0, 0, 0, 1]}},
    "objects": [
      {"name": "Board", "components": [
        {"type": "MeshRenderer", "mesh": "torus", "size": [8, 0.3, 8],
         "materials": ["wood", "logo"]}]},
      {"name": "Arm", "components": [
        {"type": "SkinnedMeshRenderer", "enabled": false, "mesh": "limb", "materials": ["wood"]}]},
      {"name": "Camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "fieldOfView": 45, "nearClipPlane": 0.5, "farClipPlane": 80,
         "rect": [0, 0, 1, 0.5], "backgroundColor": [0, 0, 0]}]},
      {"name": "Title", "components": [
        {"type": "TextMesh", "text": "Play", "characterSize": 0.4, "color": [1, 1, 0]}]},
      {"name": "Sun", "components": [{"type": "Light", "lightType": "point", "range": 20}]}
    ]})");
  // Materials are found by their key in the "materials" object, and the key also becomes the name.
  // The colour was given with three numbers, so its alpha is filled in as 1.
  std::shared_ptr<Material> wood = scene->assets().Find<Material>("wood");
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(wood->name, "wood");
  EXPECT_EQ(wood->color, (Color{0.6f, 0.4f, 0.2f, 1}));
  EXPECT_EQ(wood->mainTexture, "textures/wood.png");

  auto* board = scene->Find("Board")->GetComponent<MeshRenderer>();
  EXPECT_EQ(board->mesh, MeshKind::torus);
  EXPECT_EQ(board->size, glm::vec3(8, 0.3f, 8));
  ASSERT_EQ(board->sharedMaterials.size(), 2u);
  // The renderer points at the very material held by the scene's assets, not at a copy. The order
  // of the names in the text decides the slots: wood is first, logo second.
  EXPECT_EQ(board->sharedMaterial(), wood.get());
  EXPECT_EQ(board->sharedMaterials[1]->name, "logo");

  // Asking for the base class also finds a derived renderer, even a disabled one; the cast then
  // proves which kind was built.
  auto* arm = scene->Find("Arm")->GetComponent<Renderer>();
  ASSERT_NE(dynamic_cast<SkinnedMeshRenderer*>(arm), nullptr);
  EXPECT_FALSE(arm->enabled());
  EXPECT_EQ(arm->mesh, MeshKind::limb);

  // Reaching the camera this way also proves that the object's tag was read and that a component
  // without an "enabled" entry starts enabled.
  Camera* camera = Camera::main(*scene);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->fieldOfView, 45.0f);
  EXPECT_EQ(camera->rect, glm::vec4(0, 0, 1, 0.5f));

  EXPECT_EQ(scene->Find("Title")->GetComponent<TextMesh>()->text, "Play");
  auto* sun = scene->Find("Sun")->GetComponent<Light>();
  EXPECT_EQ(sun->lightType, LightType::point);
  EXPECT_EQ(sun->range, 20.0f);
}

TEST_F(RenderSceneFileTest, RefusesBadRenderData) {
  // A component with one fault, and a part of the message it must cause. The part is either the
  // place in the text, where /objects/0/components/0 means the first component of the first
  // object, or words that name the faulty field.
  struct Case {
    const char* component;
    const char* refusal;
  } cases[] = {
      {R"({"type": "MeshRenderer", "materials": ["wod"]})",
       "Board.json:/objects/0/components/0/materials/0: no entry \"wod\" in \"materials\""},
      {R"({"type": "MeshRenderer", "mesh": "cube"})", "/objects/0/components/0/mesh"},
      {R"({"type": "MeshRenderer", "size": [1, -1, 1]})", "size must not be negative"},
      {R"({"type": "Camera", "nearClipPlane": 10, "farClipPlane": 5})", "nearClipPlane"},
      {R"({"type": "Camera", "rect": [0, 0, 0, 1]})", "rect needs a width"},
      {R"({"type": "Camera", "fieldOfView": 0})", "fieldOfView"},
      {R"({"type": "TextMesh", "characterSize": 0})", "characterSize"},
      {R"({"type": "Light", "spotAngle": 200})", "spotAngle"},
  };
  for (const Case& c : cases) {
    // Wraps the component in a scene that is otherwise valid, so the refusal can come from nothing
    // else. The sole material is "wood", which makes "wod" an unknown name.
    std::string text =
        R"({"materials": {"wood": {}}, "objects": [{"name": "Board", "components": [)" +
        std::string(c.component) + "]}]}";
    std::string refusal = Refusal(text);
    // Looks for the expected part anywhere in the message, so the rest of the wording may change.
    // A scene that was wrongly accepted fails here too, as its message lacks that part.
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.component << "\n" << refusal;
  }
}

}  // namespace
}  // namespace tessaro::engine

/*
 * Checks what DrawList::Collect takes from a scene: visible meshes, texts with content, one sun
 * and a limited number of lamps. Each test builds a small scene through the fixture, collects it
 * and inspects the resulting lists. Collecting replaces the earlier contents, so one list can be
 * reused from frame to frame.
 */
#include "engine/window/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

class DrawListTest : public testing::Test {
 protected:
  // Every shape gets the same wood material, so a test can tell a shared material from a
  // renderer's own copy.
  MeshRenderer& AddShape(const char* name, GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->sharedMaterials.push_back(wood);
    return *renderer;
  }

  Light& AddLight(const char* name, LightType type) {
    auto* light = scene.CreateObject(name).AddComponent<Light>();
    light->lightType = type;
    return *light;
  }

  Scene scene;
  std::shared_ptr<Material> wood = std::make_shared<Material>(Material{"wood", {}, "", nullptr});
};

TEST_F(DrawListTest, ShowsOnlyRenderersSwitchedOnOnActiveObjects) {
  AddShape("Board").mesh = MeshKind::plane;
  AddShape("Hidden").SetEnabled(false);
  MeshRenderer& bank = AddShape("Bank");
  // The coin itself stays switched on; it must vanish because its parent is made inactive below.
  AddShape("Coin", &bank.gameObject());
  bank.gameObject().SetActive(false);
  DrawList list;
  list.Collect(scene);
  ASSERT_EQ(list.meshes.size(), 1u);
  EXPECT_EQ(list.meshes[0].mesh, MeshKind::plane);
}

TEST_F(DrawListTest, DrawsARenderersOwnMaterialAndWorldPlacement) {
  MeshRenderer& coin = AddShape("Coin");
  coin.transform().SetPosition({1, 2, 3});
  // Asking for material() gives the coin its own instance, so the colour change must not reach the
  // shared wood, which the last check compares by address.
  coin.material()->color = {0, 0, 0, 1};
  AddShape("Other");
  DrawList list;
  list.Collect(scene);
  ASSERT_EQ(list.meshes.size(), 2u);
  EXPECT_EQ(list.meshes[0].material->color, (Color{0, 0, 0, 1}));
  // GLM matrices are stored by column, and column 3 holds the translation.
  EXPECT_EQ(list.meshes[0].model[3], glm::vec4(1, 2, 3, 1));
  EXPECT_EQ(list.meshes[1].material, wood.get());
}

TEST_F(DrawListTest, TheSunIsTheFirstDirectionalLightSwitchedOn) {
  DrawList list;
  list.Collect(scene);
  // A scene without lights has no sun.
  EXPECT_FALSE(list.sun);
  AddLight("Lamp", LightType::point);
  AddLight("Off", LightType::directional).SetEnabled(false);
  Light& sun = AddLight("Sun", LightType::directional);
  sun.intensity = 0.5f;
  sun.transform().LookAt({0, -1, 0});
  AddLight("Second", LightType::directional).intensity = 2.0f;
  list.Collect(scene);
  const std::optional<SunLight> found = list.sun;
  ASSERT_TRUE(found);
  EXPECT_NEAR(found->direction.y, -1.0f, 1e-5f);
  // The light's colour is multiplied by its intensity: white at 0.5 gives 0.5 in each channel.
  EXPECT_EQ(found->color, glm::vec3(0.5f));
}

TEST_F(DrawListTest, KeepsTheFirstFourPointAndSpotLightsSwitchedOn) {
  AddLight("Off", LightType::point).SetEnabled(false);
  Light& spot = AddLight("Spot", LightType::spot);
  spot.spotAngle = 60.0f;
  spot.range = 4.0f;
  spot.transform().SetPosition({1, 2, 3});
  // With the spot, five lamps are switched on, one more than the list holds, so the last is
  // dropped.
  for (const char* name : {"A", "B", "C", "D"}) AddLight(name, LightType::point);
  DrawList list;
  list.Collect(scene);
  ASSERT_EQ(list.lamps.size(), DrawList::kMaxLamps);
  EXPECT_EQ(list.lamps[0].position, glm::vec3(1, 2, 3));
  EXPECT_EQ(list.lamps[0].range, 4.0f);
  // The spot angle is the full width of the cone: 60 degrees reach 30 to each side of the axis, so
  // the cosine is about 0.866.
  EXPECT_NEAR(list.lamps[0].coneCosine, std::cos(glm::radians(30.0f)), 1e-6f);
  // No direction has a cosine below -1, so a point light shines all round.
  EXPECT_EQ(list.lamps[1].coneCosine, -1.0f);
  EXPECT_FALSE(list.sun);
}

TEST_F(DrawListTest, ShowsTextsThatHaveSomethingToSay) {
  scene.CreateObject("Title").AddComponent<TextMesh>()->text = "Play";
  // A text mesh is empty until it is given text, so this one is left out.
  scene.CreateObject("Empty").AddComponent<TextMesh>();
  auto* off = scene.CreateObject("Off").AddComponent<TextMesh>();
  off->text = "Quit";
  off->SetEnabled(false);
  DrawList list;
  list.Collect(scene);
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text->text, "Play");
}

TEST_F(DrawListTest, CollectingAgainHoldsOnlyWhatTheSceneShowsNow) {
  MeshRenderer& coin = AddShape("Coin");
  AddShape("Board");
  scene.CreateObject("Title").AddComponent<TextMesh>()->text = "Play";
  Light& sun = AddLight("Sun", LightType::directional);
  Light& lamp = AddLight("Lamp", LightType::point);
  DrawList list;
  list.Collect(scene);
  coin.SetEnabled(false);
  sun.SetEnabled(false);
  list.Collect(scene);
  EXPECT_EQ(list.meshes.size(), 1u);
  EXPECT_EQ(list.texts.size(), 1u);
  EXPECT_FALSE(list.sun);
  // The lamp was on for both collections; a count of 1 shows it was not added twice.
  ASSERT_EQ(list.lamps.size(), 1u);
  lamp.SetEnabled(false);
  list.Collect(scene);
  EXPECT_TRUE(list.lamps.empty());
}

}  // namespace
}  // namespace tessaro::engine

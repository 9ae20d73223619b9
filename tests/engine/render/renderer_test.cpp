/*
 * Checks when a renderer shares its materials and when it has its own. Renderers start with the
 * shared wood and logo; asking for material() or materials() replaces them with instances that can
 * be changed alone. The tests change a colour through one renderer and then look at the shared
 * material and at other renderers. Replacing a material and copying an object are covered as well.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kWoodColor{0.6f, 0.4f, 0.2f, 1};

class RendererTest : public ::testing::Test {
 protected:
  MeshRenderer& AddRenderer(const char* name) {
    auto* renderer = scene.CreateObject(name).AddComponent<MeshRenderer>();
    renderer->sharedMaterials = {wood, logo};
    return *renderer;
  }

  Scene scene;
  std::shared_ptr<Material> wood =
      std::make_shared<Material>(Material{"wood", kWoodColor, "wood.png"});
  std::shared_ptr<Material> logo = std::make_shared<Material>(Material{"logo", kBlue, ""});
};

TEST_F(RendererTest, OwnMaterialIsAnInstanceThatLeavesTheSharedOneAndOtherRenderersAlone) {
  MeshRenderer& first = AddRenderer("First");
  MeshRenderer& second = AddRenderer("Second");
  Material* own = first.material();
  ASSERT_NE(own, nullptr);
  own->color = kRed;

  EXPECT_EQ(own->name, "wood (Instance)");
  EXPECT_EQ(own->mainTexture, "wood.png");
  EXPECT_EQ(first.sharedMaterial(), own);  // drawn in place of the shared one
  EXPECT_EQ(first.material(), own);        // made once
  EXPECT_EQ(wood->color, kWoodColor);
  EXPECT_EQ(second.sharedMaterial(), wood.get());
  // This instance is made now, after the first one was coloured red, so it shows that the shared
  // material was still unchanged.
  EXPECT_EQ(second.material()->color, kWoodColor);
  EXPECT_NE(second.material(), own);
}

TEST_F(RendererTest, MaterialsGivesInstancesOfEveryMaterialInOrder) {
  MeshRenderer& renderer = AddRenderer("Coin");
  std::vector<Material*> own = renderer.materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0]->name, "wood (Instance)");
  EXPECT_EQ(own[1]->name, "logo (Instance)");
  // A second call returns the same pointers, not new instances. A renderer without materials, as
  // below, gives null.
  EXPECT_EQ(renderer.materials(), own);
  EXPECT_EQ(scene.CreateObject("Bare").AddComponent<MeshRenderer>()->material(), nullptr);
}

TEST_F(RendererTest, ReplacedMaterialIsSharedUntilAskedForAgain) {
  MeshRenderer& renderer = AddRenderer("Figure");
  renderer.material()->color = kRed;
  auto skin = std::make_shared<Material>(Material{"skin", kWoodColor, ""});
  // The red instance gives way to the new material. The next call of material() makes an instance
  // of skin, so neither the old colour nor the old name comes back.
  renderer.SetMaterial(skin);
  EXPECT_EQ(renderer.sharedMaterial(), skin.get());
  EXPECT_EQ(renderer.material()->name, "skin (Instance)");
  EXPECT_EQ(skin->color, kWoodColor);
}

TEST_F(RendererTest, CopyOfAnObjectGetsCopiesOfItsOwnMaterialsAndSharesTheRest) {
  MeshRenderer& original = AddRenderer("Coin");
  original.material()->color = kRed;

  auto* copy = scene.Instantiate(original.gameObject()).GetComponent<MeshRenderer>();
  ASSERT_NE(copy, nullptr);
  Material* copied = copy->sharedMaterial();
  EXPECT_NE(copied, original.sharedMaterial());
  EXPECT_EQ(copied->name, "wood (Instance)");
  EXPECT_EQ(copied->color, kRed);
  // The second slot was never asked for as an own material, so original and copy still share the
  // logo.
  EXPECT_EQ(copy->sharedMaterials[1].get(), logo.get());

  copy->material()->color = kBlue;
  // The copy already owns its material, so asking for it makes no further instance, and the name
  // keeps a single "(Instance)".
  EXPECT_EQ(copy->material(), copied);
  EXPECT_EQ(original.material()->color, kRed);
  original.material()->color = kWoodColor;
  EXPECT_EQ(copy->material()->color, kBlue);
}

}  // namespace
}  // namespace tessaro::engine

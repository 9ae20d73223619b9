// The skin components on a character built in code: which renderers count as skin (skinned,
// drawing their own "skin (Instance)", active), and what each gives them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/random.h"
#include "scenery/set_random_skin.h"
#include "scenery/set_skin_color.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

// Each call makes a separate material, so the tests can tell by pointer which one a renderer
// draws, and by name whether it is an instance.
std::shared_ptr<engine::Material> Shared(const char* name) {
  return std::make_shared<engine::Material>(engine::Material{name, {}, ""});
}

// A character with two skinned skin parts on and below it, a skinned part in cloth, a hidden
// skinned skin part, and a plain mesh drawing the skin.
class SkinTest : public ::testing::Test {
 protected:
  SkinTest() {
    // The random skin tests replay this seed with a generator of their own. Changing it here, or
    // drawing from the shared generator during setup, would break their expected values.
    engine::Random::Shared().Seed(9);
    AddPart(character, skin);
    AddPart(runner.Create("Head", &character), skin);
    AddPart(runner.Create("Shirt", &character), cloth);
    engine::GameObject& hidden = runner.Create("Hand", &character);
    AddPart(hidden, skin);
    // Hidden before the scene begins, so the part is already inactive when the skin components
    // start.
    hidden.SetActive(false);
    runner.Create("Badge", &character).AddComponent<engine::MeshRenderer>()->sharedMaterials = {
        skin};
  }

  void AddPart(engine::GameObject& part, std::shared_ptr<engine::Material> material) {
    part.AddComponent<engine::SkinnedMeshRenderer>()->sharedMaterials = {std::move(material)};
  }

  // Begins the scene and runs the frame in which the components start.
  void Start() {
    runner.Begin();
    runner.Frame();
  }

  // Null stands for the character itself; any other name must be that of a child, as the result is
  // used unchecked.
  const engine::Material* Drawn(const char* part) const {
    const engine::GameObject* object = part == nullptr ? &character : character.FindChild(part);
    return object->GetComponent<engine::Renderer>()->sharedMaterial();
  }

  // Order matters: `character` is created by `runner`, so the runner has to be declared, and thus
  // initialised, first.
  testing::SceneRunner runner{"Stand"};
  engine::GameObject& character = runner.Create("Guest");
  std::shared_ptr<engine::Material> skin = Shared("skin");
  std::shared_ptr<engine::Material> cloth = Shared("cloth");
};

TEST_F(SkinTest, SkinColorGivesEveryActiveSkinnedSkinTheOneMaterial) {
  const auto tan = Shared("tan");
  character.AddComponent<SetSkinColor>()->skin = tan;
  Start();
  // Comparing pointers shows that the renderers share the given material itself and not a copy of
  // it.
  EXPECT_EQ(Drawn(nullptr), tan.get());
  EXPECT_EQ(Drawn("Head"), tan.get());
  // The cloth keeps its look but has become an instance, because looking at a renderer's own
  // material to read its name creates one.
  EXPECT_EQ(Drawn("Shirt")->name, "cloth (Instance)");
  // The hidden hand still has the original pointer, not even an instance, so it was never looked
  // at.
  EXPECT_EQ(Drawn("Hand"), skin.get()) << "an inactive part keeps its material";
  EXPECT_EQ(Drawn("Badge"), skin.get()) << "only skinned renderers are skin";
}

TEST_F(SkinTest, RandomSkinDrawsAfreshForEverySkinnedSkin) {
  for (int i = 0; i < 6; ++i) AddPart(runner.Create("Finger", &character), skin);
  const std::vector<std::shared_ptr<engine::Material>> skins = {Shared("pale"), Shared("tan"),
                                                                Shared("dark")};
  auto* random = character.AddComponent<SetRandomSkin>();
  random->skins.assign(skins.begin(), skins.end());
  // Has the same seed as the shared generator, so it yields the same sequence as the component's
  // draws.
  engine::Random expected(9);
  Start();
  std::vector<const engine::Material*> given;
  for (const auto* renderer : character.GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
    if (renderer->gameObject().name != "Shirt") given.push_back(renderer->sharedMaterial());
  }
  // Eight are the character, the head and six fingers. The shirt is filtered out above, and the
  // inactive hand is not among the renderers returned.
  ASSERT_EQ(given.size(), 8u);
  std::set<const engine::Material*> different;
  for (const engine::Material* material : given) {
    // One draw per part, in the order in which the renderers are listed; a component that drew in
    // another order or drew extra numbers would fail here. The upper bound is exclusive, so 0 to 2
    // index the three skins.
    EXPECT_EQ(material, skins[static_cast<std::size_t>(expected.Range(0, 3))].get());
    different.insert(material);
  }
  // Guards against one draw being used for the whole character.
  EXPECT_GT(different.size(), 1u);
  EXPECT_EQ(Drawn("Hand"), skin.get());
  EXPECT_EQ(Drawn("Badge"), skin.get());
}

TEST_F(SkinTest, RandomSkinWithNoMaterialsToGiveKeepsEverySkin) {
  character.AddComponent<SetRandomSkin>();
  Start();
  EXPECT_EQ(Drawn(nullptr)->name, "skin (Instance)") << "an empty list keeps every skin";
  EXPECT_EQ(Drawn("Head")->name, "skin (Instance)");
  // The next shared number equals the first one of a fresh generator with seed 9 only if nothing
  // has been drawn since the fixture seeded it.
  EXPECT_EQ(engine::Random::Shared().Range(0, 1000), engine::Random(9).Range(0, 1000))
      << "and draws nothing";
}

TEST(SkinlessCharacterTest, RandomSkinLeavesEveryOtherMaterialAsItLooks) {
  testing::SceneRunner runner{"Stand"};
  engine::GameObject& robot = runner.Create("Robot");
  const auto steel = Shared("steel");
  steel->color = {0.5f, 0.5f, 0.6f, 1.0f};
  steel->mainTexture = "textures/steel.png";
  robot.AddComponent<engine::SkinnedMeshRenderer>()->sharedMaterials = {steel};
  robot.AddComponent<SetRandomSkin>()->skins = {Shared("tan")};
  runner.Begin();
  runner.Frame();
  // The renderer now draws its own instance, which must carry over the colour and texture of the
  // steel it was made from.
  const engine::Material* drawn = robot.GetComponent<engine::Renderer>()->sharedMaterial();
  EXPECT_EQ(drawn->name, "steel (Instance)");
  EXPECT_EQ(drawn->color, steel->color);
  EXPECT_EQ(drawn->mainTexture, steel->mainTexture);
  EXPECT_EQ(steel->name, "steel") << "the shared material is untouched";
}

}  // namespace
}  // namespace tessaro

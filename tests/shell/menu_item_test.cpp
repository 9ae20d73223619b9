/*
 * Checks how a menu item surrounds itself with four copies of a text while its scene is being
 * designed. The tests call OnValidate by hand: the first check lays the copies, one with the same
 * text and distance must leave them alone, and one with a changed input must replace them. They
 * hold on to the references of the first check to tell whether the old copies lived on. The item's
 * lastText and lastDistance are what it remembers between checks.
 */
#include "shell/menu_item.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "engine/maths/rotation.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"

namespace tessaro {
namespace {

// A menu item being designed: the scene is built and not started, as the design step reads it.
// The item stands at (1, 2, 3) turned a quarter to the right, so that its forward axis is +X;
// its text is a template stored off, turned towards the viewer.
class MenuItemTest : public ::testing::Test {
 protected:
  MenuItemTest() {
    templates.SetActive(false);
    text.AddComponent<engine::TextMesh>()->text = "Play";
    // The tilt differs from the item's own turn, so a copy that took the item's rotation would be
    // noticed.
    text.transform().SetLocalRotation(engine::Euler(10, 0, 0));
    holder.transform().SetLocalPosition({1, 2, 3});
    holder.transform().SetLocalRotation(engine::Euler(0, 90, 0));
    item = holder.AddComponent<MenuItem>();
    item->menuText = &text;
  }

  // `at` throws when a copy is missing instead of reading past the end.
  glm::vec3 PlaceOf(std::size_t copy) const { return item->texts.at(copy)->transform().position(); }

  engine::Scene scene{"MainMenu"};
  // Members are initialised in the order they are declared, so the scene must stand before its
  // objects and the templates before the text that hangs below them.
  engine::GameObject& templates = scene.CreateObject("Templates");
  engine::GameObject& text = scene.CreateObject("Text", &templates);
  engine::GameObject& holder = scene.CreateObject("Play");
  MenuItem* item = nullptr;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-5f) << actual.x << ", " << actual.y << ", "
                                                    << actual.z;
}

TEST_F(MenuItemTest, FirstCheckLaysFourCopiesInFrontBehindAboveAndBelow) {
  item->OnValidate();
  ASSERT_EQ(item->texts.size(), 4u);
  // The distance is 1 by default: (1, 2, 3) plus one step along +X is (2, 2, 3), and one step back
  // is (0, 2, 3).
  ExpectNear(PlaceOf(0), {2, 2, 3});  // in front: the item's forward axis is +X
  ExpectNear(PlaceOf(1), {0, 2, 3});
  ExpectNear(PlaceOf(2), {1, 3, 3});
  ExpectNear(PlaceOf(3), {1, 1, 3});
  std::set<std::string> names;
  for (const engine::ObjectRef& copy : item->texts) {
    EXPECT_EQ(copy->parent(), &holder);
    // The text itself is hidden by its inactive parent; a copy hangs below the item and must show.
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->GetComponent<engine::TextMesh>()->text, "Play");
    // A quaternion and its negative are the same rotation, so the product's size is compared with
    // 1 and its sign ignored.
    EXPECT_GT(std::abs(glm::dot(copy->transform().rotation(), text.transform().rotation())),
              0.99999f)
        << "a copy keeps the text's rotation";
    names.insert(copy->name);
  }
  EXPECT_EQ(names, (std::set<std::string>{"Text 0", "Text 1", "Text 2", "Text 3"}));
  EXPECT_EQ(holder.childCount(), 4u);
  EXPECT_EQ(item->lastText, &text);
  EXPECT_EQ(item->lastDistance, 1.0f);
}

TEST_F(MenuItemTest, ANewDistanceReplacesTheCopiesAndWhateverElseHangsBelowTheItem) {
  item->OnValidate();
  const std::vector<engine::ObjectRef> first = item->texts;
  // The item clears everything below it, not only the copies it lists, so this one must vanish
  // too.
  scene.CreateObject("Stray", &holder);
  item->distance = 2.0f;
  item->OnValidate();
  // A reference tests false once its object has been destroyed.
  for (const engine::ObjectRef& old : first) EXPECT_FALSE(old) << "an old copy is left";
  EXPECT_EQ(holder.childCount(), 4u);
  // Two steps from (1, 2, 3): x becomes 1 + 2 = 3 in front, and y becomes 2 - 2 = 0 below.
  ExpectNear(PlaceOf(0), {3, 2, 3});
  ExpectNear(PlaceOf(3), {1, 0, 3});
  EXPECT_EQ(item->lastDistance, 2.0f);
}

TEST_F(MenuItemTest, ACheckThatChangesNothingMakesNothing) {
  item->OnValidate();
  const std::vector<engine::ObjectRef> first = item->texts;
  const std::size_t objects = scene.objectCount();
  item->OnValidate();
  // Equal references mean the very same objects, not new ones that look alike.
  EXPECT_EQ(item->texts, first);
  EXPECT_EQ(scene.objectCount(), objects);
}

TEST_F(MenuItemTest, AnEmptyTextKeepsTheCopiesAndSettingItAgainLaysThemAnew) {
  item->OnValidate();
  const std::vector<engine::ObjectRef> first = item->texts;
  item->menuText = nullptr;
  item->OnValidate();
  EXPECT_EQ(item->texts, first);
  EXPECT_EQ(holder.childCount(), 4u);
  // The empty text has to be remembered; otherwise setting the same text again would look like no
  // change and the copies would stay.
  EXPECT_FALSE(item->lastText);

  item->menuText = &text;
  item->OnValidate();
  ASSERT_EQ(item->texts.size(), 4u);
  for (const engine::ObjectRef& old : first) EXPECT_FALSE(old);
  EXPECT_EQ(item->lastText, &text);
  EXPECT_EQ(holder.childCount(), 4u);
}

}  // namespace
}  // namespace tessaro

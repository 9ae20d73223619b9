/*
 * Checks the searches over one small object tree: components above and below an object, objects by
 * tag, name and path, and layers by name and number. The fixture builds the tree anew for each
 * test, with one inactive branch and two objects that share a name, so that the tests can tell the
 * lookups apart by what they skip and which match they prefer.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "test_components.h"

namespace tessaro::engine {
namespace {

using testing::Slider;

// Bank ─┬─ Slot0 (Slider)
//       ├─ Hidden (inactive) ── Slot1 (Slider)
//       └─ Slot2 (Slider, tag "waypoint")
// Other ─ Slot0 (tag "waypoint")
class HierarchyTest : public ::testing::Test {
 protected:
  HierarchyTest() {
    bank.AddComponent<Slider>();
    slot0.AddComponent<Slider>();
    slot1.AddComponent<Slider>();
    slot2.AddComponent<Slider>();
    // Only Hidden's own flag is cleared; Slot1 below it becomes inactive through its parent.
    hidden.SetActive(false);
    slot2.tag = "waypoint";
    otherSlot.tag = "waypoint";
  }
  // Members are initialised in this order, so the scene exists before its objects and each parent
  // before its children. The references are kept while more objects are created, which needs every
  // object to stay at its address.
  Scene scene{"Test"};
  GameObject& bank = scene.CreateObject("Bank");
  GameObject& slot0 = scene.CreateObject("Slot0", &bank);
  GameObject& hidden = scene.CreateObject("Hidden", &bank);
  GameObject& slot1 = scene.CreateObject("Slot1", &hidden);
  GameObject& slot2 = scene.CreateObject("Slot2", &bank);
  GameObject& other = scene.CreateObject("Other");
  GameObject& otherSlot = scene.CreateObject("Slot0", &other);
};

TEST_F(HierarchyTest, ComponentsBelowComeDepthFirstAndSkipInactiveUnlessAsked) {
  const auto active = bank.GetComponentsInChildren<Slider>();
  ASSERT_EQ(active.size(), 3u);
  // The search begins with the object itself, so Bank's own Slider comes first.
  EXPECT_EQ(&active[0]->gameObject(), &bank);
  EXPECT_EQ(&active[1]->gameObject(), &slot0);
  EXPECT_EQ(&active[2]->gameObject(), &slot2);
  const auto all = bank.GetComponentsInChildren<Slider>(true);
  ASSERT_EQ(all.size(), 4u);
  // Depth first means that Slot1, a level further down, comes before its parent's sibling Slot2.
  EXPECT_EQ(&all[2]->gameObject(), &slot1);
  EXPECT_EQ(hidden.GetComponentInChildren<Slider>(), nullptr);
  EXPECT_EQ(&hidden.GetComponentInChildren<Slider>(true)->gameObject(), &slot1);
  // The upward search also begins with the object itself: Slot1's own Slider is found before
  // Bank's.
  EXPECT_EQ(&slot1.GetComponentInParent<Slider>(true)->gameObject(), &slot1);
  EXPECT_EQ(&slot0.GetComponentInParent<Slider>()->gameObject(), &slot0);
  EXPECT_EQ(other.GetComponentInParent<Slider>(), nullptr);
}

TEST_F(HierarchyTest, FindingByTagNameAndPath) {
  EXPECT_EQ(scene.FindWithTag("waypoint"), &slot2);
  EXPECT_EQ(scene.FindGameObjectsWithTag("waypoint"),
            (std::vector<GameObject*>{&slot2, &otherSlot}));
  slot2.SetActive(false);
  EXPECT_EQ(scene.FindWithTag("waypoint"), &otherSlot) << "inactive objects are not found";
  EXPECT_EQ(scene.FindWithTag("nothing"), nullptr);

  // A bare name also matches below the roots, and of the two objects named Slot0 the one under
  // Bank is returned.
  EXPECT_EQ(scene.Find("Slot0"), &slot0);
  EXPECT_EQ(scene.Find("Other/Slot0"), &otherSlot);
  EXPECT_EQ(scene.Find("Slot1"), nullptr);
  // Find passes over inactive objects even when given their full path, while FindByPath and
  // FindChild reach them.
  EXPECT_EQ(scene.Find("Bank/Hidden/Slot1"), nullptr);
  EXPECT_EQ(scene.FindByPath("Bank/Hidden/Slot1"), &slot1);
  EXPECT_EQ(bank.FindChild("Hidden/Slot1"), &slot1);
  EXPECT_EQ(scene.FindByPath("Bank/Nope"), nullptr);
}

TEST_F(HierarchyTest, LayersByNameAndNumber) {
  EXPECT_EQ(scene.NameToLayer("Default"), 0);
  // An unknown name gives -1, which cannot be mistaken for layer 0, named Default from the start.
  EXPECT_EQ(scene.NameToLayer("InteractRaycast"), -1);
  scene.SetLayerName(8, "InteractRaycast");
  EXPECT_EQ(scene.NameToLayer("InteractRaycast"), 8);
  EXPECT_EQ(scene.LayerToName(8), "InteractRaycast");
  EXPECT_EQ(scene.LayerToName(9), "");
}

}  // namespace
}  // namespace tessaro::engine

/*
 * Checks what copying an object tree does to its fields, references, placement, active flags and
 * event listeners. The fixture builds a template whose references point both into its own tree and
 * out of it; each test then copies it through the scene and compares the copy with the original.
 * The central rule is that a reference into the copied tree moves to the matching part of the
 * copy, while a reference to something outside keeps its target.
 */
#include <gtest/gtest.h>

#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/event_wiring.h"
#include "engine/scene/scene.h"
#include "test_components.h"

namespace tessaro::engine {
namespace {

using testing::Everything;
using testing::Recorder;

// A template "Coin" with a child "Body", whose component points at its own body, at a peer on
// the same template, at an outside object, and at a list mixing both.
class InstantiateTest : public ::testing::Test {
 protected:
  InstantiateTest() {
    // This registry is gone once the constructor returns, yet the tests go on to copy fields and
    // look up actions of Everything, so those descriptions must outlive it.
    ComponentRegistry registry;
    testing::RegisterTestComponents(registry);
    outside = &scene.CreateObject("Outside");
    coin = &scene.CreateObject("Coin");
    body = &scene.CreateObject("Body", coin);
    logic = coin->AddComponent<Everything>();
    bodyLogic = body->AddComponent<Everything>();
    logic->count = 7;
    logic->title = "coin";
    logic->target = body;
    logic->peer = bodyLogic;
    logic->stops = {body, outside, nullptr};
    logic->home.marker = body;
    logic->route = {testing::Waypoint{"out", {}, outside}, testing::Waypoint{"in", {}, coin}};
    // Filled so that the first test can tell a member that was skipped from one that was copied.
    logic->calls = {"not a field"};
    bodyLogic->target = outside;
  }

  std::vector<std::string> journal;  // outlives the scene, whose end is recorded too
  Scene scene{"Test"};
  GameObject* outside;
  GameObject* coin;
  GameObject* body;
  Everything* logic;
  Everything* bodyLogic;
};

TEST_F(InstantiateTest, ReferencesIntoTheTreeFollowTheCopyOthersStay) {
  GameObject& copy = scene.Instantiate(*coin);
  GameObject* copyBody = copy.FindChild("Body");
  ASSERT_NE(copyBody, nullptr);
  auto* copied = copy.GetComponent<Everything>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied, logic);

  EXPECT_EQ(copied->count, 7);
  EXPECT_EQ(copied->title, "coin");
  EXPECT_EQ(copied->target, copyBody);
  EXPECT_EQ(copied->peer.get(), copyBody->GetComponent<Everything>());
  // One list shows the three outcomes: Body becomes the copy's Body, Outside stays the same
  // object, and the null entry stays null.
  EXPECT_EQ(copied->stops, (std::vector<ObjectRef>{copyBody, outside, nullptr}));
  // References inside nested records, and below in lists of records, are followed like direct
  // fields.
  EXPECT_EQ(copied->home.marker, copyBody);
  EXPECT_EQ(copied->route[0].marker, outside);
  EXPECT_EQ(copied->route[1].marker, &copy);
  EXPECT_TRUE(copied->calls.empty()) << "only listed fields are copied";
  EXPECT_EQ(copyBody->GetComponent<Everything>()->target, outside);

  EXPECT_EQ(logic->target, body) << "the original is untouched";
}

TEST_F(InstantiateTest, CopyTakesWorldPlacementAtTheRootOrLocalPlacementUnderAParent) {
  GameObject& holder = scene.CreateObject("Holder");
  holder.transform().SetLocalPosition({100, 0, 0});
  coin->SetParent(&holder, false);
  // Set after the parenting, so the local position is known however SetParent treats placement.
  coin->transform().SetLocalPosition({1, 2, 3});

  GameObject& atRoot = scene.Instantiate(*coin);
  EXPECT_EQ(atRoot.parent(), nullptr);
  // The world position is kept: the holder's 100 plus the local 1 gives 101.
  EXPECT_EQ(atRoot.transform().position(), glm::vec3(101, 2, 3));

  GameObject& underOutside = scene.Instantiate(*coin, outside);
  EXPECT_EQ(underOutside.parent(), outside);
  // Under a new parent the local numbers are kept, so the old holder's offset of 100 plays no
  // part.
  EXPECT_EQ(underOutside.transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(InstantiateTest, InactiveTemplateGivesAnInactiveCopyThatWakesWhenActivated) {
  Recorder* recorder = coin->AddComponent<Recorder>();
  recorder->journal = &journal;
  coin->SetActive(false);
  body->SetActive(false);
  // The template is inactive here, so its own Recorder does not wake and the journal can hold only
  // the copy's hooks.
  scene.Begin();

  GameObject& copy = scene.Instantiate(*coin);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_FALSE(copy.FindChild("Body")->activeSelf()) << "inactive children stay inactive";
  // Must come before the activation, whose Awake and OnEnable the test expects to find in this
  // journal.
  copy.GetComponent<Recorder>()->journal = &journal;
  EXPECT_TRUE(journal.empty());
  copy.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"Coin.Awake", "Coin.OnEnable"}));
}

TEST_F(InstantiateTest, CopyUnderTheOriginalItselfCopiesOnlyTheOriginalTree) {
  GameObject& copy = scene.Instantiate(*coin, coin);
  // The original now holds Body and the copy. The copy holds Body alone, so the copying must not
  // walk into the child it has just added.
  EXPECT_EQ(coin->childCount(), 2u);
  EXPECT_EQ(copy.childCount(), 1u);
}

TEST_F(InstantiateTest, SceneWiredListenersAreWiredOnTheCopyToo) {
  EventWiring wiring{"poked", ComponentRefBase(bodyLogic),
                     ComponentTypeOf<Everything>().FindAction("Poke")};
  // Stops here if the lookup of "Poke" found no action, before the wiring is used.
  ASSERT_NE(wiring.action, nullptr);
  WireEvent(*logic, wiring);
  GameObject& copy = scene.Instantiate(*coin);
  copy.GetComponent<Everything>()->poked.Invoke();
  // The listener was wired to the original Body's component; on the copy it calls the copied
  // Body's component instead, by the same rule as for reference fields.
  EXPECT_EQ(copy.FindChild("Body")->GetComponent<Everything>()->calls,
            std::vector<std::string>{"Poke"});
  EXPECT_TRUE(bodyLogic->calls.empty());
}

}  // namespace
}  // namespace tessaro::engine

/*
 * Pins down the order in which component hooks run, from waking to destruction, and when
 * references to destroyed objects start to read null. Recorders append "Name.Hook" strings to a
 * shared journal. A test builds its scene first, hands it to the manager with Begin, runs frames
 * of 0.02 s with Frame, and empties the journal with Take so that the next check sees only new
 * entries. Objects added before Begin stay silent until then; those added later wake at once.
 */
#include <gtest/gtest.h>

#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "test_components.h"

namespace tessaro::engine {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() {
    // The clock is shared by the whole process, so it is reset to keep earlier tests' frames out
    // of this one.
    Time::Shared() = Time{};
    Recorder::defaultJournal = &journal;
    auto built = std::make_unique<Scene>("Test");
    // A plain pointer stays valid while ownership passes from the local to pending and then to the
    // manager. It dangles once another scene has replaced this one.
    scene = built.get();
    pending = std::move(built);
  }

  ~LifecycleTest() override { Recorder::defaultJournal = nullptr; }

  Recorder& Add(const std::string& name, GameObject* parent = nullptr) {
    return *scene->CreateObject(name, parent).AddComponent<Recorder>();
  }
  // Moves the scene out of pending, so a test can call this once.
  void Begin() { manager.Activate(std::move(pending)); }
  // The frame length equals the fixed step, so a frame brings one FixedUpdate to components that
  // have started.
  void Frame() { loop.RunFrame(0.02f); }
  // Returns the entries and leaves the journal empty in one step.
  Journal Take() { return std::exchange(journal, {}); }

  // Declared first and therefore destroyed last: hooks that run while the manager tears down its
  // scene can still write here.
  Journal journal;
  ComponentRegistry registry;
  SceneManager manager{registry, ".", Time::Shared()};
  FrameLoop loop{manager, Time::Shared()};
  std::unique_ptr<Scene> pending;
  Scene* scene = nullptr;
};

TEST_F(LifecycleTest, SceneStartWakesInHierarchyOrderThenStartsBeforeTheFirstUpdate) {
  GameObject& root = Add("A").gameObject();
  Add("A1", &root);
  Add("B");
  EXPECT_TRUE(journal.empty()) << "nothing runs while a scene is built";
  Begin();
  EXPECT_EQ(Take(),
            (Journal{"A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable", "B.Awake", "B.OnEnable"}));
  Frame();
  // Each phase runs over the whole scene before the next begins: the three Start calls come first,
  // then the three Update calls, and so on.
  EXPECT_EQ(Take(), (Journal{"A.Start", "A1.Start", "B.Start", "A.Update", "A1.Update", "B.Update",
                             "A.Animate", "A1.Animate", "B.Animate", "A.LateUpdate",
                             "A1.LateUpdate", "B.LateUpdate", "A.OnGUI", "A1.OnGUI", "B.OnGUI"}))
      << "one fixed step of 0.02 s, FixedUpdate skipped: nothing had started yet";
  Frame();
  EXPECT_EQ(Take().front(), "A.FixedUpdate");
}

TEST_F(LifecycleTest, ComponentMadeDuringAFrameWakesAtOnceAndStartsNextFrame) {
  Begin();
  Frame();
  Add("Late");
  EXPECT_EQ(Take(), (Journal{"Late.Awake", "Late.OnEnable"}));
  Frame();
  // There is no Late.FixedUpdate here, because the component had not started when this frame's
  // fixed step ran.
  EXPECT_EQ(Take(), (Journal{"Late.Start", "Late.Update", "Late.Animate", "Late.LateUpdate",
                             "Late.OnGUI"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivatedAndHearEnableDisable) {
  Recorder& parent = Add("P");
  Add("C", &parent.gameObject());
  parent.gameObject().SetActive(false);
  Begin();
  EXPECT_TRUE(Take().empty());
  parent.gameObject().SetActive(true);
  // C's own flag was not touched; it wakes because its parent became active, and after its parent.
  EXPECT_EQ(Take(), (Journal{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
  parent.gameObject().SetActive(false);
  EXPECT_EQ(Take(), (Journal{"P.OnDisable", "C.OnDisable"}));
  Frame();
  EXPECT_TRUE(Take().empty()) << "inactive objects get no frame calls";
}

TEST_F(LifecycleTest, DisabledComponentWakesButGetsNoFrameCallsUntilEnabled) {
  Recorder& recorder = Add("R");
  recorder.SetEnabled(false);
  Begin();
  Frame();
  // Awake depends on the object being active, while OnEnable and Start also wait for the component
  // to be enabled.
  EXPECT_EQ(Take(), (Journal{"R.Awake"}));
  recorder.SetEnabled(true);
  EXPECT_EQ(Take(), (Journal{"R.OnEnable"}));
  Frame();
  EXPECT_EQ(Take().front(), "R.Start");
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
  Recorder& hidden = Add("Hidden");
  Recorder& mover = Add("Mover");
  Begin();
  hidden.gameObject().SetActive(false);
  // Drops the waking entries and Hidden's own OnDisable, so that only the effect of the move is
  // left to compare.
  Take();
  mover.gameObject().SetParent(&hidden.gameObject());
  EXPECT_EQ(Take(), (Journal{"Mover.OnDisable"}));
  EXPECT_FALSE(mover.gameObject().activeInHierarchy());
  // The object's own flag survives the move; only the state inherited from the parent has changed.
  EXPECT_TRUE(mover.gameObject().activeSelf());
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndThenReferencesReadNull) {
  Recorder& doomed = Add("Doomed");
  Add("Child", &doomed.gameObject());
  Begin();
  Frame();
  Take();
  ObjectRef ref = doomed.gameObject();
  ComponentRef<Recorder> componentRef = &doomed;
  scene->Destroy(doomed.gameObject());
  EXPECT_TRUE(ref) << "still there until the frame ends";
  Frame();
  const Journal frame = Take();
  // Guards the indexes below: the size is unsigned, so taking 4 from a smaller one would wrap
  // round to a huge index.
  ASSERT_GE(frame.size(), 4u);
  // Retirement closes the frame after its ordinary hooks, parent before child, and each component
  // gets OnDisable before OnDestroy.
  EXPECT_EQ(frame[frame.size() - 4], "Doomed.OnDisable");
  EXPECT_EQ(frame[frame.size() - 3], "Doomed.OnDestroy");
  EXPECT_EQ(frame[frame.size() - 2], "Child.OnDisable");
  EXPECT_EQ(frame.back(), "Child.OnDestroy");
  EXPECT_FALSE(ref);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(scene->objectCount(), 0u);
}

TEST_F(LifecycleTest, DereferencingAReferenceThatReadsNullStopsBuildsWithChecks) {
#ifndef TESSARO_CHECKS
  GTEST_SKIP() << "this build leaves the checks out";
#endif
  // This style runs the test program again for each death check, so the child does not depend on
  // threads that a bare fork would lose.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Recorder& doomed = Add("Doomed");
  Begin();
  // Both references are taken while the object lives, so the checks can tell a target that is gone
  // from a reference that was empty from the start; the two have different messages.
  const ObjectRef ref = doomed.gameObject();
  const ComponentRef<Recorder> componentRef = &doomed;
  scene->DestroyImmediate(doomed.gameObject());
  EXPECT_DEATH(static_cast<void>(ref->name),
               "an ObjectRef was dereferenced after its object was destroyed");
  EXPECT_DEATH(static_cast<void>(componentRef->journal),
               "a ComponentRef was dereferenced after its component was destroyed");
  EXPECT_DEATH(static_cast<void>(*ObjectRef()), "an empty ObjectRef was dereferenced");
  EXPECT_DEATH(static_cast<void>(*ComponentRef<Recorder>()),
               "an empty ComponentRef was dereferenced");
}

TEST_F(LifecycleTest, DestroyImmediateAndComponentRemoval) {
  Recorder& keep = Add("Keep");
  Recorder& extra = *keep.gameObject().AddComponent<Recorder>();
  Begin();
  Take();
  scene->DestroyImmediate(extra);
  // Both recorders would write the same name, so a single pair of entries shows that just one of
  // them was removed.
  EXPECT_EQ(Take(), (Journal{"Keep.OnDisable", "Keep.OnDestroy"}));
  EXPECT_EQ(keep.gameObject().components().size(), 1u);
  scene->Destroy(keep);
  // Destroy on a component waits for the end of the frame too; the object itself stays, as the
  // lookup by path below shows.
  EXPECT_NE(keep.gameObject().GetComponent<Recorder>(), nullptr);
  Frame();
  EXPECT_EQ(scene->FindByPath("Keep")->GetComponent<Recorder>(), nullptr);
}

// Destroys another object at once when it is destroyed itself.
class TakesAlong : public Component {
 public:
  ObjectRef companion;
  void OnDestroy() override {
    // The reference reads null once its companion is gone, so the test keeps the hook from
    // dereferencing a destroyed object.
    if (companion) scene().DestroyImmediate(*companion);
  }
};

TEST_F(LifecycleTest, OnDestroyMayDestroyAnotherTreeAtOnce) {
  GameObject& first = scene->CreateObject("First");
  GameObject& second = scene->CreateObject("Second");
  Add("SecondChild", &second);
  // The two point at each other: destroying First destroys Second from inside its hook, and
  // Second's hook turns back to First while First is already going. That must end instead of going
  // round forever.
  first.AddComponent<TakesAlong>()->companion = second;
  second.AddComponent<TakesAlong>()->companion = first;
  Begin();
  Take();
  scene->Destroy(first);
  Frame();
  EXPECT_EQ(scene->objectCount(), 0u);
  EXPECT_EQ(Take().back(), "SecondChild.OnDestroy");
}

// A big flat scene (as a refused file of many roots leaves behind) goes away root by root, in
// order; a hook that destroys a later root takes it along at once, and it is not retired twice.
TEST_F(LifecycleTest, TearingDownABigFlatSceneRetiresEveryRootOnceInOrder) {
  constexpr int kRoots = 20'000;
  for (int i = 0; i < kRoots; ++i) Add("R" + std::to_string(i));
  GameObject& last = *scene->roots().back();
  // The second root's hook will destroy the last root while the teardown is still on its way
  // through the list.
  scene->roots()[1]->AddComponent<TakesAlong>()->companion = last;
  ObjectRef lastRef = last;
  Begin();
  Take();
  // Activating another scene destroys the current one, so scene must not be used after this line.
  manager.Activate(std::make_unique<Scene>("Next"));
  Journal expected;
  const auto retired = [&expected](int root) {
    for (const char* hook : {".OnDisable", ".OnDestroy"}) {
      expected.push_back("R" + std::to_string(root) + hook);
    }
  };
  // The expected order is R0, R1, then R19999 out of turn through R1's hook, then R2 to R19998;
  // R19999 must not come up again at the end.
  retired(0);
  retired(1);
  retired(kRoots - 1);
  for (int i = 2; i < kRoots - 1; ++i) retired(i);
  EXPECT_EQ(Take(), expected);
  EXPECT_FALSE(lastRef);
}

TEST_F(LifecycleTest, DestroyingTheSceneRetiresOnlyWokenComponents) {
  Add("Awake");
  Recorder& sleeper = Add("Sleeper");
  sleeper.gameObject().SetActive(false);
  Begin();
  Take();
  manager.Activate(std::make_unique<Scene>("Next"));
  // Sleeper had no Awake, so it gets neither OnDisable nor OnDestroy.
  EXPECT_EQ(Take(), (Journal{"Awake.OnDisable", "Awake.OnDestroy"}));
}

}  // namespace
}  // namespace tessaro::engine

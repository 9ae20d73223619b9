/*
 * Drives an Animator by hand through Step and checks what reaches the scene: transforms, material
 * colour, active flags, event calls and log lines. The fixture builds a small figure with the
 * objects that the clip paths name and gives it FigureController; some tests put their own
 * controller in its place before the first step. In these tests the first step of a state poses
 * clip time 0 whatever its dt, so expected values lag one step behind the summed time. Events come
 * back through the actions registered for EventCounter.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/runtime/log.h"
#include "engine/runtime/log_recorder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

// Receives the clips' events; the counts tell a missed call from a doubled one.
class EventCounter : public Component {
 public:
  int spins = 0;
  int bobs = 0;
  void SpinDone() { ++spins; }
  void Bobbed() { ++bobs; }
};

// Takes tracks and events by value so that callers can pass braced lists, which are then moved
// into the clip.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop,
                                    std::vector<AnimationTrack> tracks,
                                    std::vector<AnimationEvent> events = {}) {
  return std::make_shared<AnimationClip>(
      AnimationClip{name, length, loop, std::move(tracks), std::move(events)});
}

// A figure whose "Body" bobs while idle, turns a full circle once on "Spin", and while "Hide" is
// true turns red and switches its "Badge" off.
std::shared_ptr<AnimatorController> FigureController() {
  auto bob = Clip("bob", 1.0f, true,
                  {{"Body", TrackProperty::position, 0, {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}}}},
                  {{0.5f, "Bobbed"}});
  // The event sits at the clip's very end, so it is passed in the same step that ends the state.
  auto spin = Clip("spin", 1.0f, false,
                   {{"Body", TrackProperty::rotation, 0, {{0.0f, {0, 0, 0}}, {1.0f, {0, 360, 0}}}}},
                   {{1.0f, "SpinDone"}});
  // A colour key with three numbers is opaque. The path "Body/Badge" starts below the object that
  // holds the Animator.
  auto hide = Clip("hide", 0.5f, false,
                   {{"Body", TrackProperty::color, 0, {{0.0f, {1, 1, 1}}, {0.5f, {1, 0, 0}}}},
                    {"Body/Badge", TrackProperty::active, 0, {{0.0f, {1}}, {0.5f, {0}}}}});
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "figure";
  controller->parameters = {{"Spin", AnimatorParameterType::Trigger, 0},
                            {"Hide", AnimatorParameterType::Bool, 0},
                            {"arms", AnimatorParameterType::Integer, 0}};
  // Order matters: "Hidden" stands before "Spin" and wins when both conditions hold. "Idle" has
  // neither trigger nor value condition and is reached as the named default. The final true on
  // "Hidden" holds its end pose while "Hide" stays set; the empty list masks nothing out, and 0
  // means no fade.
  controller->layers = {{"Base",
                         {{"Idle", bob, "", "", 1, false},
                          {"Hidden", hide, "", "Hide", 1, true},
                          {"Spin", spin, "Spin", "", 1, false}},
                         "Idle",
                         {},
                         0.0f}};
  return controller;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // The nesting has to match the track paths: Body under Figure, Badge under Body. The action
  // names are the ones the clips' events carry.
  AnimatorTest() {
    registry.Register<EventCounter>("EventCounter")
        .Action("SpinDone", &EventCounter::SpinDone)
        .Action("Bobbed", &EventCounter::Bobbed);
    GameObject& figure = scene.CreateObject("Figure");
    body = &scene.CreateObject("Body", &figure);
    badge = &scene.CreateObject("Badge", body);
    renderer = body->AddComponent<MeshRenderer>();
    // The renderer starts on the shared material, so a test can tell whether a colour track wrote
    // to it or to a copy.
    renderer->sharedMaterials = {paint};
    counter = figure.AddComponent<EventCounter>();
    animator = figure.AddComponent<Animator>();
    animator->controller = FigureController();
  }

  // Read back from the rotation as an Euler angle, so a full turn shows as about 0, not 360.
  float BodyYaw() const { return body->transform().localEulerAngles().y; }
  float BodyHeight() const { return body->transform().localPosition().y; }

  ComponentRegistry registry;
  Scene scene;
  std::shared_ptr<Material> paint = std::make_shared<Material>(Material{"paint", {}, ""});
  GameObject* body = nullptr;
  GameObject* badge = nullptr;
  MeshRenderer* renderer = nullptr;
  EventCounter* counter = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersReadBackAndOnlyDeclaredOnesOfTheirTypeExist) {
  LogRecorder log(Log::Shared());
  animator->SetInteger("arms", 27);
  animator->SetBool("Hide", true);
  animator->SetTrigger("Spin");
  EXPECT_EQ(animator->GetInteger("arms"), 27);
  EXPECT_TRUE(animator->GetBool("Hide"));
  EXPECT_TRUE(animator->GetTrigger("Spin"));
  animator->ResetTrigger("Spin");
  EXPECT_FALSE(animator->GetTrigger("Spin"));
  // Correct use is silent, so the lines counted further down come from the bad calls alone.
  EXPECT_TRUE(log.Lines().empty());

  animator->SetInteger("Hide", 0);  // wrong type: ignored
  animator->SetBool("Selceted", true);
  // Repeated on purpose: the same problem must not be logged twice, and the read of this name
  // below adds no line either.
  animator->SetBool("Selceted", true);
  EXPECT_TRUE(animator->GetBool("Hide"));
  EXPECT_FALSE(animator->GetBool("Selceted"));
  std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);  // once per problem
  EXPECT_NE(lines[0].find("no int parameter \"Hide\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"Figure\""), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("no bool parameter \"Selceted\""), std::string::npos) << lines[1];
}

TEST_F(AnimatorTest, WithoutAControllerKeepsWhateverItIsGiven) {
  // With no controller there are no declarations to check against, so names are accepted as they
  // come and one that was not set reads as 0.
  animator->controller = {};
  LogRecorder log(Log::Shared());
  animator->SetBool("Selected", true);
  animator->SetInteger("legs", 3);
  EXPECT_TRUE(animator->GetBool("Selected"));
  EXPECT_EQ(animator->GetInteger("legs"), 3);
  EXPECT_EQ(animator->GetInteger("arms"), 0);
  animator->Step(0.1f);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnimatorTest, LoopingClipPosesTheChildAtEachTimeAndCallsItsEventEveryLoop) {
  struct Frame {
    float dt;
    float height;
    int bobs;
  } frames[] = {{0.25f, 0.0f, 0},  // the first frame poses time 0
                {0.25f, 0.5f, 0}, {0.25f, 1.0f, 1}, {0.5f, 0.0f, 1},
                {0.25f, 0.5f, 1}, {0.25f, 1.0f, 2}};
  // The height is twice the clip time. The fourth step goes from 0.5 to 1, which wraps to 0, and
  // the event at 0.5 is met again in the sixth.
  for (const Frame& frame : frames) {
    animator->Step(frame.dt);
    EXPECT_FLOAT_EQ(BodyHeight(), frame.height);
    EXPECT_EQ(counter->bobs, frame.bobs);
  }
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, TriggerPlaysItsClipOnceThenTheDefaultStateReturns) {
  animator->Step(0.25f);
  animator->SetTrigger("Spin");
  // Starts the spin at time 0 and consumes the trigger; later steps give 0.25 * 360 = 90 and 0.75
  // * 360 = 270.
  animator->Step(0.25f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Spin");
  EXPECT_FALSE(animator->GetTrigger("Spin"));
  animator->Step(0.25f);
  EXPECT_NEAR(BodyYaw(), 90.0f, 1e-3f);
  animator->Step(0.5f);
  EXPECT_NEAR(BodyYaw(), 270.0f, 1e-3f);
  EXPECT_EQ(counter->spins, 0);
  // Clip time reaches 1: the event is called and the layer is already back in "Idle" when the step
  // returns.
  animator->Step(0.25f);
  EXPECT_EQ(counter->spins, 1);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  // One more step, to show that the finished clip's event is not called again.
  animator->Step(0.25f);
  EXPECT_EQ(counter->spins, 1);
}

TEST_F(AnimatorTest, EventPassedInOneLongFrameIsCalledOnce) {
  animator->SetTrigger("Spin");
  animator->Step(0.1f);
  // The first step only posed time 0, so this one covers the whole clip; its time is clamped to 1
  // instead of wrapping.
  animator->Step(7.0f);
  EXPECT_EQ(counter->spins, 1);
  EXPECT_NEAR(BodyYaw(), 0.0f, 1e-3f);  // the clip's end pose: a full circle
  animator->Step(7.0f);
  EXPECT_EQ(counter->spins, 1);
}

TEST_F(AnimatorTest, ColourAndActiveTracksChangeOnlyThisRenderersOwnMaterial) {
  animator->SetBool("Hide", true);
  animator->Step(0.25f);
  // Clip time 0.25 is halfway to the last key: green and blue are at 0.5, but the badge stays on,
  // since an active track steps at its key and does not blend.
  animator->Step(0.25f);
  EXPECT_EQ(renderer->sharedMaterial()->color, (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(badge->activeSelf());
  animator->Step(0.25f);
  animator->Step(0.25f);  // held at the end
  EXPECT_EQ(animator->GetCurrentStateName(), "Hidden");
  EXPECT_EQ(renderer->sharedMaterial()->color, (Color{1, 0, 0, 1}));
  // The first colour write gave the renderer its own copy; without it every user of the shared
  // paint would turn red.
  EXPECT_EQ(renderer->sharedMaterial()->name, "paint (Instance)");
  EXPECT_EQ(paint->color, Color{});
  EXPECT_FALSE(badge->activeSelf());
}

TEST_F(AnimatorTest, MissingTargetsAndReceiversAreLoggedOnce) {
  // Both faults come round again and again: the track has no target at any step, and the looping
  // clip returns to time 0, where its event sits.
  auto lost = Clip("lost", 1.0f, true, {{"Nope", TrackProperty::position, 0, {{0.0f, {1, 1, 1}}}}},
                   {{0.0f, "NobodyListens"}});
  auto controller = std::make_shared<AnimatorController>();
  controller->layers = {{"Base", {{"Lost", lost, "", "", 1, false}}, "", {}, 0.0f}};
  animator->controller = controller;
  LogRecorder log(Log::Shared());
  // Clip times 0, 0.5, 0, 0.5, 0. Logging on each occurrence would give far more than the two
  // lines expected.
  for (int i = 0; i < 5; ++i) animator->Step(0.5f);
  std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("track \"Nope\": no object at this path"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"NobodyListens\""), std::string::npos) << lines[1];
}


// A quarter turn about y, written the long way (-q is the same turn as q) and not unit length.
const std::vector<float> kQuarterTurnNegated{0, -0.7071068f * 2, 0, -0.7071068f * 2};

TEST_F(AnimatorTest, OrientationTracksTurnTheShorterWayRound) {
  // Keys are in x, y, z, w order. The second has length 2 and the opposite sign to the first, so
  // blending the raw numbers would turn the long way and leave a rotation that is not unit length.
  auto turn = Clip("turn", 1.0f, false,
                   {{"Body", TrackProperty::orientation, 0,
                     {{0.0f, {0, 0, 0, 1}}, {1.0f, kQuarterTurnNegated}}}});
  auto controller = std::make_shared<AnimatorController>();
  controller->layers = {{"Base", {{"Turn", turn, "", "", 1, true}}, "", {}, 0.0f}};
  animator->controller = controller;
  animator->Step(0.5f);
  // Half of the 90 degree turn gives 45; going the other way round, half of 270 would be 135, the
  // three eighths of a circle in the message.
  animator->Step(0.5f);
  EXPECT_NEAR(BodyYaw(), 45.0f, 0.01f) << "halfway, not three eighths the other way";
  animator->Step(0.5f);
  EXPECT_NEAR(BodyYaw(), 90.0f, 0.01f);
  EXPECT_NEAR(glm::length(body->transform().localRotation()), 1.0f, 1e-5f);
}

// A legs layer over the whole body and an arms layer after it over the badge only: each writes
// the tracks under its mask, and a mask is a path, not a prefix of names ("Bod" takes nothing).
TEST_F(AnimatorTest, MaskedLayersDriveTheirOwnPartsOfTheFigure) {
  // Each clip has tracks for both objects, so what decides who moves what is the mask, not the
  // clip's contents.
  const auto rise = [](const char* name, float height) {
    return Clip(name, 1.0f, true,
                {{"Body", TrackProperty::position, 0, {{0.0f, {0, height, 0}}}},
                 {"Body/Badge", TrackProperty::position, 0, {{0.0f, {0, height, 0}}}}});
  };
  auto controller = std::make_shared<AnimatorController>();
  controller->layers = {{"legs", {{"Walk", rise("walk", 1), "", "", 1, false}}, "", {"Body"}, 0.0f},
                        {"arms", {{"Wave", rise("wave", 2), "", "", 1, false}}, "", {"Body/Badge"}, 0.0f},
                        {"none", {{"Jump", rise("jump", 9), "", "", 1, false}}, "", {"Bod"}, 0.0f}};
  animator->controller = controller;
  // "legs" covers Body and what lies below it, so it also writes 1 to the badge; "arms" comes
  // later and overwrites that with 2. The 9 from "none" must appear nowhere.
  animator->Step(0.1f);
  EXPECT_FLOAT_EQ(BodyHeight(), 1.0f);
  EXPECT_FLOAT_EQ(badge->transform().localPosition().y, 2.0f);
}

// On a change of state the layer passes from the pose it wrote into the new one over its fade:
// positions in a straight line, orientations along the arc.
TEST_F(AnimatorTest, ChangeOfStateFadesFromThePoseLastWritten) {
  // A single key makes the pose constant, so any movement seen in the test comes from the fade and
  // not from the clip.
  const auto hold = [](const char* name, float height, std::vector<float> turn) {
    return Clip(name, 1.0f, true,
                {{"Body", TrackProperty::position, 0, {{0.0f, {0, height, 0}}}},
                 {"Body", TrackProperty::orientation, 0, {{0.0f, std::move(turn)}}}});
  };
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"arms", AnimatorParameterType::Integer, 0}};
  controller->layers = {{"arms",
                         {{"Down", hold("down", 0, {0, 0, 0, 1}), "", "arms", 0, false},
                          {"Up", hold("up", 2, kQuarterTurnNegated), "", "arms", 1, false}},
                         "",
                         {},
                         0.4f}};
  animator->controller = controller;
  // "arms" starts at 0, which selects "Down"; this step writes the pose that the fade then starts
  // from.
  animator->Step(0.1f);
  animator->SetInteger("arms", 1);
  // With steps of 0.1 in a fade of 0.4 the share of the new pose is 0, 1/4, 1/2, 3/4, 1 and then
  // stays 1, times the height of 2.
  const float heights[] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.0f};
  for (float height : heights) {
    animator->Step(0.1f);
    EXPECT_NEAR(BodyHeight(), height, 1e-4f);
    // Both run on the same share: at height 0.5 a quarter of the 90 degree turn is 22.5, which is
    // 0.5 * 45.
    EXPECT_NEAR(BodyYaw(), height * 45.0f, 0.01f) << "height " << height;
  }
  EXPECT_EQ(animator->GetCurrentStateName(), "Up");
}

}  // namespace
}  // namespace tessaro::engine

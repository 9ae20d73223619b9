/*
 * Loads a JSON scene that declares its own clips and controllers, plays it through the frame loop,
 * then checks that damaged variants are refused with a message pointing at the faulty entry. Both
 * tests start from kCoinScene: one runs it as it stands, the other swaps one snippet per case and
 * parses the result. The fixture's registry serves both parsing and the scene manager, and its
 * clock also goes to the frame loop. Control makes a round trip: a component's Update sets a
 * trigger, the trigger starts a clip, and the clip's event calls back into the component.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/anim_components.h"
#include "engine/anim/animator.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/scene_support/scene_refusal.h"

namespace tessaro::engine {
namespace {

// Sets "Spin" in its first Update; listed after the Animator, so only an animation pass after
// Update lets the animator see it in the same frame.
class Spinner : public Component {
 public:
  int spins = 0;
  void Update() override {
    // True in the first frame alone: setting the trigger again would restart the state, and the
    // clip would not reach the event at its end.
    if (frames++ == 0) GetComponent<Animator>()->SetTrigger("Spin");
  }
  // Called by name: the clip's event at time 1 says "SpinDone", which the fixture registers as an
  // action.
  void SpinDone() { ++spins; }

 private:
  int frames = 0;
};

// "Spin" is listed before "Idle", so the layer has to name its default instead of starting in its
// first state. The refusal cases search this text literally, so a change of spacing or key order
// here makes them fail.
constexpr const char* kCoinScene = R"({
  "clips": {
    "spin": {"length": 1,
             "tracks": [{"path": "Body", "property": "rotation",
                         "keys": [{"time": 0, "value": [0, 0, 0]},
                                  {"time": 1, "value": [0, 360, 0]}]}],
             "events": [{"time": 1, "function": "SpinDone"}]}
  },
  "controllers": {
    "coin": {"parameters": [{"name": "Spin", "type": "trigger"},
                            {"name": "Hide", "type": "bool", "value": 1}],
             "layers": [{"name": "Base", "default": "Idle",
                         "states": [{"name": "Spin", "trigger": "Spin", "clip": "spin"},
                                    {"name": "Idle"}]}]}
  },
  "objects": [
    {"name": "Coin", "components": [{"type": "Animator", "controller": "coin"},
                                    {"type": "Spinner"}],
     "children": [{"name": "Body"}]}
  ]
})";

class AnimSceneFileTest : public ::testing::Test {
 protected:
  AnimSceneFileTest() {
    RegisterAnimComponents(registry);
    // Both strings must match the scene text: the first is the component's "type", the second the
    // event's "function".
    registry.Register<Spinner>("Spinner").Action("SpinDone", &Spinner::SpinDone);
  }

  std::unique_ptr<Scene> Parse(const std::string& text) {
    return ParseSceneText(text, "Coin.json", ".", registry, clock);
  }
  std::string Refusal(const std::string& text) {
    return testing::RefusalOf([&] { Parse(text); });
  }

  ComponentRegistry registry;
  Time clock;
};

TEST_F(AnimSceneFileTest, LoadedControllerPlaysInTheFrameLoop) {
  SceneManager scenes(registry, ".", clock);
  scenes.Activate(Parse(kCoinScene));
  FrameLoop loop(scenes, clock);
  GameObject* coin = scenes.activeScene()->Find("Coin");
  auto* animator = coin->GetComponent<Animator>();
  auto* spinner = coin->GetComponent<Spinner>();
  EXPECT_TRUE(animator->GetBool("Hide"));  // the declared starting value

  // This frame poses clip time 0; the next reaches 0.25, a quarter of the 360 degrees, hence the
  // 90 below.
  loop.RunFrame(0.25f);  // Spinner sets the trigger in its first Update: the spin begins now
  EXPECT_EQ(animator->GetCurrentStateName(), "Spin");
  loop.RunFrame(0.25f);
  EXPECT_NEAR(coin->FindChild("Body")->transform().localEulerAngles().y, 90.0f, 1e-3f);
  // Clip times 0.5, 0.75 and 1: the last one passes the event and ends the clip, so the layer is
  // back in its default.
  loop.RunFrames(3, 0.25f);
  EXPECT_EQ(spinner->spins, 1);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");

  animator->SetEnabled(false);  // a switched-off animator is not stepped
  animator->SetTrigger("Spin");
  // A spin started here would be over within these two seconds, so the state name alone proves
  // little; the trigger still being set shows that no step consumed it.
  loop.RunFrames(8, 0.25f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  EXPECT_TRUE(animator->GetTrigger("Spin"));
}

TEST_F(AnimSceneFileTest, RefusesBadClipsAndControllers) {
  // Each case replaces one piece of the coin scene.
  struct Case {
    const char* from;
    const char* to;
    // A fragment is enough, since the message is searched for it; the indices in the paths count
    // from 0, so parameters/1 is "Hide".
    const char* refusal;
  } cases[] = {
      {R"("clip": "spin")", R"("clip": "spni")",
       "Coin.json:/controllers/coin/layers/0/states/0/clip: no entry \"spni\" in \"clips\""},
      {R"("trigger": "Spin", "clip")", R"("trigger": "Spinn", "clip")",
       "Coin.json:/controllers/coin: layer \"Base\", state \"Spin\": no parameter \"Spinn\""},
      {R"("trigger": "Spin", "clip")", R"("trigger": "Hide", "clip")", "\"Hide\" is not a trigger"},
      {R"("trigger": "Spin", "clip")", R"("when": "Spin", "clip")", "belongs in \"trigger\""},
      {R"("trigger": "Spin", "clip")", R"("when": "Hide", "equals": 2, "clip")",
       "a bool equals 0 or 1"},
      {R"("trigger": "Spin", "clip")", R"("trigger": "Spin", "when": "Hide", "clip")", "not both"},
      {R"("default": "Idle")", R"("default": "Idel")",
       "/controllers/coin/layers/0: the default \"Idel\" names no state"},
      {R"("trigger": "Spin", "clip")", R"("trigger": "Spin", "from": "Idel", "clip")",
       "/controllers/coin/layers/0: state \"Spin\": \"from\" \"Idel\" names no state"},
      {R"("type": "bool")", R"("type": "float")", "/controllers/coin/parameters/1/type"},
      {R"([0, 360, 0])", R"([0, 360])",
       "/clips/spin/tracks/0: key 1: a value of 3 numbers expected, found 2"},
      {R"({"time": 1, "value": [0, 360, 0]})", R"({"time": -1, "value": [0, 360, 0]})",
       "/clips/spin/tracks/0: keys must be in ascending time"},
      {R"("length": 1)", R"("length": 0)", "/clips/spin: length must be more than 0"},
      {R"({"time": 1, "function")", R"({"time": 2, "function")", "outside the clip's length"},
      {R"("property": "rotation")", R"("property": "turn")", "/clips/spin/tracks/0/property"},
  };
  for (const Case& c : cases) {
    std::string text = kCoinScene;
    std::size_t at = text.find(c.from);
    // Stops the test if the snippet is no longer in the scene; otherwise the case would go on
    // without its fault.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    std::string refusal = Refusal(text);
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.to << "\n" << refusal;
  }
}

}  // namespace
}  // namespace tessaro::engine

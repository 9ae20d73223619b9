/*
 * Plays scripted input events frame by frame and checks what a component would read from Input. A
 * test queues frames on the script, and BeginFrame moves the input on to the next one, so it has
 * to run before the reads of that frame. Presses, releases, taps and movement count for one frame,
 * while held buttons, pointer position and acceleration carry over.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/scripted_input.h"
#include "engine/runtime/log_recorder.h"

namespace tessaro::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScriptedFrames : public testing::Test {
 protected:
  // The constructor body runs after the members are initialised, so the script exists here
  // although it is declared last.
  ScriptedFrames() { input.SetSource(script); }

  // Declared first because the recorder and the input are both built from it, and so it is also
  // destroyed after them.
  Log log{"input-test", false};
  LogRecorder recorder{log};
  Input input{log};
  std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
};

// What a component sees of the primary button in one frame.
struct PrimaryButton {
  // The expected rows fill these by position, so the order here, in ReadPrimary and in the tests
  // has to stay the same.
  bool down, held, up, fire1Down, fire1, fire1Up;
  bool operator==(const PrimaryButton&) const = default;
};

PrimaryButton ReadPrimary(const Input& input) {
  return {input.GetMouseButtonDown(0),  input.GetMouseButton(0),  input.GetMouseButtonUp(0),
          input.GetButtonDown("Fire1"), input.GetButton("Fire1"), input.GetButtonUp("Fire1")};
}

TEST_F(ScriptedFrames, DragReportsPressMovementAndReleaseInTheirFrames) {
  script->Frame({PointerPressed{0, {100, 200}}})
      .Frame({PointerMoved{{110, 197}, {10, -3}}})
      .Frame({PointerReleased{0, {110, 197}}})
      .Idle();

  struct Expected {
    PrimaryButton primary;
    float mouseX, mouseY;
    std::vector<glm::vec2> taps;
  };
  // One row per frame. The axes are a tenth of the pixel movement with y turned round: a move of
  // (10, -3) reads as 1.0 and 0.3.
  const std::vector<Expected> frames = {
      {{true, true, false, true, true, false}, 0.0f, 0.0f, {{100, 200}}},
      {{false, true, false, false, true, false}, 1.0f, 0.3f, {}},
      {{false, false, true, false, false, true}, 0.0f, 0.0f, {}},
      {{false, false, false, false, false, false}, 0.0f, 0.0f, {}},
  };
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    SCOPED_TRACE(frame);
    input.BeginFrame();
    EXPECT_EQ(ReadPrimary(input), frames[frame].primary);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), frames[frame].mouseX);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), frames[frame].mouseY);
    EXPECT_EQ(input.taps(), frames[frame].taps);
  }
  // The position outlasts the idle frame, unlike the movement axes.
  EXPECT_EQ(input.mousePosition(), glm::vec2(110, 197));
}

TEST_F(ScriptedFrames, TapWithinOneFrameIsDownAndUpButNotHeld) {
  script->Tap({5, 6});
  input.BeginFrame();
  // Down and up are both reported for the frame, but held tells the state after its events, which
  // is released.
  EXPECT_EQ(ReadPrimary(input), (PrimaryButton{true, false, true, true, false, true}));
  EXPECT_THAT(input.taps(), ElementsAre(glm::vec2(5, 6)));
  input.BeginFrame();
  EXPECT_THAT(input.taps(), IsEmpty());
  EXPECT_EQ(script->pendingFrames(), 0u);
}

TEST_F(ScriptedFrames, OnlyThePrimaryButtonTaps) {
  // Buttons 1 and 2 go down at a spot where button 0 would have counted as a tap.
  script->Frame({PointerPressed{1, {5, 6}}, PointerPressed{2, {5, 6}}});
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_FALSE(input.GetButtonDown("Fire1"));
  EXPECT_THAT(input.taps(), IsEmpty());
}

TEST_F(ScriptedFrames, MovementAndWheelAddUpWithinAFrame) {
  script
      ->Frame({PointerMoved{{1, 1}, {4, 2}}, PointerMoved{{3, 0}, {2, -1}}, WheelScrolled{1.0f},
               WheelScrolled{0.5f}})
      .Frame({WheelScrolled{-1.0f}});
  input.BeginFrame();
  // Movements of (4, 2) and (2, -1) add up to (6, 1), which reads as 0.6 and -0.1. The wheel's 1.5
  // reads as 0.15. The position is not summed but taken from the last event.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.6f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -0.1f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.15f);
  EXPECT_EQ(input.mousePosition(), glm::vec2(3, 0));
  input.BeginFrame();
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), -0.1f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.0f);
}

TEST_F(ScriptedFrames, KeysAndTheControlKeyAsFire1) {
  script->Frame({KeyPressed{KeyCode::E}, KeyPressed{KeyCode::LeftControl}})
      .Idle()
      .Frame({KeyReleased{KeyCode::E}});
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::E));
  EXPECT_TRUE(input.GetButtonDown("Fire1"));
  // The idle frame turns "down" into "held" without any new event.
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey(KeyCode::E));
  EXPECT_FALSE(input.GetKeyUp(KeyCode::E));
  EXPECT_TRUE(input.GetButton("Fire1"));
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::E));
  EXPECT_FALSE(input.GetKey(KeyCode::E));
  EXPECT_TRUE(input.GetButton("Fire1"));  // Control is still held after the script ran out
}

TEST_F(ScriptedFrames, AccelerationStaysUntilTheNextReading) {
  EXPECT_EQ(input.acceleration(), glm::vec3(0.0f));
  script->Frame({AccelerationMeasured{{0, 0, -1}}}).Idle().Frame({AccelerationMeasured{{1, 0, 0}}});
  // The second call plays the idle frame, which must not reset the reading to zero.
  input.BeginFrame();
  input.BeginFrame();
  EXPECT_EQ(input.acceleration(), glm::vec3(0, 0, -1));
  input.BeginFrame();
  EXPECT_EQ(input.acceleration(), glm::vec3(1, 0, 0));
}

TEST_F(ScriptedFrames, UnknownNamesReadAsNothingAndAreLoggedOnce) {
  input.BeginFrame();
  // Asked twice on purpose: the recorder must still show a single line for this axis.
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(input.GetButtonDown("Jump"));
  EXPECT_THAT(recorder.Lines(), ElementsAre("input axis \"Horizontal\" is not set up",
                                            "input button \"Jump\" is not set up"));
}

TEST(Input, WithoutASourceNothingHappens) {
  Input input;
  input.BeginFrame();
  EXPECT_FALSE(input.GetButton("Fire1"));
  EXPECT_THAT(input.taps(), IsEmpty());
}

}  // namespace
}  // namespace tessaro::engine

/*
 * Checks the immediate-mode GUI against a recorder that keeps the items of the last frame and
 * accepts simulated input. Click and Flip succeed only for a control of the right kind that the
 * last frame drew as interactable. The accepted input then waits for the next frame, where the
 * drawing call returns its effect, and is dropped if that frame cannot deliver it.
 */
#include "engine/ui/gui.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/recording_ui.h"

namespace tessaro::engine {
namespace {

const Rect kHintRect{50, 670, 200, 50};
const GUIStyle kHintStyle{16, FontStyle::bold, {1, 1, 1, 1}};

class RecordedGui : public testing::Test {
 protected:
  RecordedGui() { gui.SetBackend(ui); }

  // One frame in which a button "Undo" is drawn; returns whether it reported a press.
  bool FrameWithUndo(bool interactable = true) {
    // The press is the return value of the drawing call itself, so it has to be caught while the
    // frame is still open.
    gui.BeginFrame();
    const bool pressed = gui.Button({"Undo", nullptr, {0, 0, 80, 30}, "Undo", interactable});
    gui.EndFrame();
    return pressed;
  }

  Gui gui;
  std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
};

TEST_F(RecordedGui, LabelsOfAFrameAreRecordedInOrder) {
  gui.BeginFrame();
  gui.Label(kHintRect, "Press E/Fire1 to Open", kHintStyle);
  gui.Label({0, 0, 10, 10}, "second");
  gui.EndFrame();
  // Stops the test here on a wrong count, since the lines below index into the frame.
  ASSERT_EQ(ui->lastFrame().size(), 2u);
  const DrawnItem& hint = ui->lastFrame()[0];
  EXPECT_EQ(hint.kind, DrawnItem::Kind::label);
  EXPECT_EQ(hint.text, "Press E/Fire1 to Open");
  EXPECT_EQ(hint.rect, kHintRect);
  EXPECT_EQ(hint.style, kHintStyle);
  EXPECT_EQ(ui->lastFrame()[1].text, "second");

  gui.BeginFrame();
  gui.EndFrame();
  EXPECT_TRUE(ui->lastFrame().empty());  // every frame starts afresh
}

TEST_F(RecordedGui, DrawingOutsideTheGuiPassIsIgnored) {
  gui.Label(kHintRect, "too early", kHintStyle);
  // No frame has drawn the button yet, so this click finds no target and must not press the button
  // on the next line.
  ui->Click("Undo");
  EXPECT_FALSE(gui.Button({"Undo", nullptr, {}, "Undo", true}));
  gui.BeginFrame();
  gui.EndFrame();
  EXPECT_TRUE(ui->lastFrame().empty());
}

TEST_F(RecordedGui, ClickPressesTheNamedButtonInTheNextFrameOnly) {
  EXPECT_FALSE(ui->Click("Undo"));  // nothing drawn yet
  EXPECT_FALSE(FrameWithUndo());
  EXPECT_TRUE(ui->Click("Undo"));
  EXPECT_FALSE(ui->Click("Restart"));
  EXPECT_TRUE(FrameWithUndo());
  EXPECT_FALSE(FrameWithUndo());
}

TEST_F(RecordedGui, ButtonThatIsNotInteractableTakesNoClick) {
  FrameWithUndo(false);
  EXPECT_FALSE(ui->Click("Undo"));
  FrameWithUndo(true);
  EXPECT_TRUE(ui->Click("Undo"));
  EXPECT_FALSE(FrameWithUndo(false));  // disabled before the click arrived: the click is lost
  // The lost click must not come back once the button is enabled again.
  EXPECT_FALSE(FrameWithUndo(true));
}

TEST_F(RecordedGui, ClickIsLostWhenTheButtonIsNotDrawnInTheNextFrame) {
  FrameWithUndo();
  ui->Click("Undo");
  gui.BeginFrame();
  gui.EndFrame();
  // The empty frame in between used up the click, so drawing the button again reports nothing.
  EXPECT_FALSE(FrameWithUndo());
}

TEST_F(RecordedGui, FlipGoesToTogglesAndClickToButtons) {
  gui.BeginFrame();
  gui.Toggle({"BlackAi", nullptr, {}, "Computer", true}, false);
  gui.Button({"Undo", nullptr, {}, "Undo", true});
  gui.EndFrame();
  EXPECT_FALSE(ui->Flip("Undo"));
  EXPECT_FALSE(ui->Click("BlackAi"));
  EXPECT_TRUE(ui->Flip("BlackAi"));
  gui.BeginFrame();
  // Toggle returns the state after input: it is passed false, and the waiting flip makes it true.
  EXPECT_TRUE(gui.Toggle({"BlackAi", nullptr, {}, "Computer", true}, false));
  EXPECT_FALSE(gui.Button({"Undo", nullptr, {}, "Undo", true}));
  gui.EndFrame();
  // The recorder keeps the state that was passed in, not the flipped one that was returned.
  EXPECT_FALSE(ui->Find(DrawnItem::Kind::toggle, "BlackAi")->isOn);
}

TEST_F(RecordedGui, NewBackendTakesOverWithinAFrame) {
  auto next = std::make_shared<RecordingUi>();
  gui.BeginFrame();
  gui.Label(kHintRect, "old", kHintStyle);
  // Switching in mid-frame must leave the old recorder with what it had drawn so far and give the
  // new one everything after.
  gui.SetBackend(next);
  gui.SetBackend(nullptr);  // ignored
  gui.Label(kHintRect, "new", kHintStyle);
  gui.EndFrame();
  ASSERT_EQ(ui->lastFrame().size(), 1u);
  EXPECT_EQ(ui->lastFrame()[0].text, "old");
  ASSERT_EQ(next->lastFrame().size(), 1u);
  EXPECT_EQ(next->lastFrame()[0].text, "new");
}

}  // namespace
}  // namespace tessaro::engine

/*
 * Drives a Button and a Toggle component through GUI passes and checks which listener calls
 * result. Input goes into the recorder by object name and reaches a control only when that control
 * is next drawn, so a test draws once, clicks or flips, then draws again. Presses and changes made
 * directly from code skip that round trip. The listeners write into the fixture's counters, which
 * the tests read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/recording_ui.h"
#include "engine/ui/toggle.h"

namespace tessaro::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A started scene with one button and one toggle, drawn through the shared GUI into a recorder.
class Controls : public testing::Test {
 protected:
  // The recorder and the counters are declared further down but already initialised when this body
  // runs. The GUI is shared by the whole process, so each test installs its own recorder.
  Controls() {
    Gui::Shared().SetBackend(ui);
    button = scene.CreateObject("UndoButton").AddComponent<Button>();
    toggle = scene.CreateObject("BlackAiToggle").AddComponent<Toggle>();
    button->onClick.AddListener([this] { ++clicks; });
    toggle->onValueChanged.AddListener([this](bool value) { changes.push_back(value); });
    scene.Begin();
  }

  // Controls must draw between BeginFrame and EndFrame; a click made after one pass is picked up
  // in the next.
  void GuiPass() {
    Gui::Shared().BeginFrame();
    button->OnGUI();
    toggle->OnGUI();
    Gui::Shared().EndFrame();
  }

  Scene scene{"Controls"};
  std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
  Button* button = nullptr;
  Toggle* toggle = nullptr;
  int clicks = 0;
  std::vector<bool> changes;
};

TEST_F(Controls, ClickingTheButtonByNameRaisesOnClickOnce) {
  button->label = "Undo";
  button->rect = {10, 20, 80, 30};
  GuiPass();
  const DrawnItem* drawn = ui->Find(DrawnItem::Kind::button, "UndoButton");
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->text, "Undo");
  EXPECT_EQ(drawn->rect, (Rect{10, 20, 80, 30}));

  ASSERT_TRUE(ui->Click("UndoButton"));
  GuiPass();
  // The second pass shows that the click was used up by the first.
  GuiPass();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ButtonThatIsNotInteractableStaysSilent) {
  button->interactable = false;
  GuiPass();
  EXPECT_FALSE(ui->Find(DrawnItem::Kind::button, "UndoButton")->interactable);
  EXPECT_FALSE(ui->Click("UndoButton"));
  // A direct press has to respect the flag too, not just clicks that come through the recorder.
  button->Press();
  EXPECT_EQ(clicks, 0);

  button->interactable = true;
  button->Press();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ButtonOnAnInactiveObjectIgnoresPresses) {
  button->gameObject().SetActive(false);
  button->Press();
  EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, FlippingTheToggleReportsEachNewState) {
  GuiPass();
  ASSERT_TRUE(ui->Flip("BlackAiToggle"));
  GuiPass();
  EXPECT_TRUE(toggle->isOn);
  ASSERT_TRUE(ui->Flip("BlackAiToggle"));
  GuiPass();
  EXPECT_FALSE(toggle->isOn);
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Controls, ToggleSetByCodeReportsOnlyRealChanges) {
  toggle->interactable = false;  // code may still set it
  // The toggle starts off, so setting it to false changes nothing and must not call the listener.
  toggle->SetIsOn(false);
  EXPECT_THAT(changes, IsEmpty());
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  EXPECT_THAT(changes, ElementsAre(true));
  GuiPass();
  EXPECT_TRUE(ui->Find(DrawnItem::Kind::toggle, "BlackAiToggle")->isOn);
  EXPECT_FALSE(ui->Flip("BlackAiToggle"));  // the player cannot flip it
}

}  // namespace
}  // namespace tessaro::engine

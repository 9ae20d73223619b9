/*
 * Loads a scene from JSON text and checks that its controls draw as written and call the component
 * methods named in the file. The registry links the two sides: it maps type names to components
 * and action names to methods, so it must be filled before parsing. After Begin, one GUI pass
 * shows the loaded state, and then a click and a change from code exercise the two listener lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/runtime/time.h"
#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/recording_ui.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_components.h"

namespace tessaro::engine {
namespace {

using testing::ElementsAre;

// Stands in for the game components that scene files wire to buttons and toggles.
class Switchboard : public Component {
 public:
  void Undo() { ++undos; }
  void SideChanged(bool computer) { sides.push_back(computer); }

  int undos = 0;
  std::vector<bool> sides;
};

// Each "ref" names an object and each "call" an action registered for one of its components, so
// these strings must match the registrations in the test.
constexpr const char* kMatchScreen = R"({
  "objects": [
    {"name": "Match", "components": [{"type": "Switchboard"}]},
    {"name": "UndoButton", "components": [{"type": "Button", "label": "Undo",
      "rect": {"x": 10, "y": 20, "width": 80, "height": 30},
      "onClick": [{"ref": "Match", "call": "Undo"}]}]},
    {"name": "BlackAiToggle", "components": [{"type": "Toggle", "label": "Computer",
      "isOn": true, "interactable": false,
      "onValueChanged": [{"ref": "Match", "call": "SideChanged"}]}]}
  ]
})";

TEST(SceneControls, ControlsReadFromASceneFileDrawAndReachTheirListeners) {
  ComponentRegistry registry;
  // Makes the Button and Toggle types known; Switchboard is added by hand below.
  RegisterUiComponents(registry);
  registry.Register<Switchboard>("Switchboard")
      .Action("Undo", &Switchboard::Undo)
      .Action("SideChanged", &Switchboard::SideChanged);
  auto scene = ParseSceneText(kMatchScreen, "Match.json", std::filesystem::temp_directory_path(),
                              registry, Time::Shared());
  scene->Begin();
  auto ui = std::make_shared<RecordingUi>();
  Gui::Shared().SetBackend(ui);
  auto* button = scene->Find("UndoButton")->GetComponent<Button>();
  auto* toggle = scene->Find("BlackAiToggle")->GetComponent<Toggle>();
  // Listeners act on the instance the scene created, so the counts are read from there.
  const auto guiPass = [&] {
    Gui::Shared().BeginFrame();
    button->OnGUI();
    toggle->OnGUI();
    Gui::Shared().EndFrame();
  };

  guiPass();
  const DrawnItem* drawnButton = ui->Find(DrawnItem::Kind::button, "UndoButton");
  ASSERT_NE(drawnButton, nullptr);
  EXPECT_EQ(drawnButton->rect, (Rect{10, 20, 80, 30}));
  EXPECT_EQ(drawnButton->text, "Undo");
  const DrawnItem* drawnToggle = ui->Find(DrawnItem::Kind::toggle, "BlackAiToggle");
  ASSERT_NE(drawnToggle, nullptr);
  EXPECT_TRUE(drawnToggle->isOn);
  EXPECT_FALSE(drawnToggle->interactable);

  ASSERT_TRUE(ui->Click("UndoButton"));
  guiPass();
  // The file set isOn to true, so this is a real change; being non-interactable blocks the player,
  // not code.
  toggle->SetIsOn(false);
  auto& match = *scene->Find("Match")->GetComponent<Switchboard>();
  EXPECT_EQ(match.undos, 1);
  // A single entry also shows that loading the toggle as on did not call the listener.
  EXPECT_THAT(match.sides, ElementsAre(false));
}

}  // namespace
}  // namespace tessaro::engine

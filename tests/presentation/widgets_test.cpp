/*
 * Checks two small UI components by acting on the widget beside them and watching what comes out:
 * an event carrying the toggle's state, or a request to load a scene. The tests wire nothing
 * between widget and component, so each component has to find its neighbour on the same object
 * once the runner has begun.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "presentation/reload_on_click.h"
#include "presentation/toggle_handler.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using testing::SceneRunner;

TEST(ToggleHandlerTest, RaisesTheTogglesOwnStateOnEveryChange) {
  SceneRunner runner;
  engine::GameObject& object = runner.Create("BlackAi");
  auto* toggle = object.AddComponent<engine::Toggle>();
  auto* handler = object.AddComponent<ToggleHandler>();
  std::vector<bool> raised;
  handler->toggleChanged.AddListener([&](bool value) { raised.push_back(value); });
  runner.Begin();
  runner.Frame();
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  toggle->isOn = true;
  // Writing isOn directly raises nothing, and the argument here contradicts it. The third value
  // raised is true, so the handler reads the toggle and ignores what it is passed.
  handler->ToggleValueChanged(false);
  EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
}

TEST(ReloadOnClickTest, PressAsksForTheActiveSceneAgain) {
  SceneRunner runner("Tessaro");
  engine::GameObject& object = runner.Create("Reload");
  auto* button = object.AddComponent<engine::Button>();
  object.AddComponent<ReloadOnClick>();
  runner.Begin();
  runner.Frame();
  EXPECT_FALSE(runner.scene().pendingLoad().has_value());
  button->Press();
  EXPECT_EQ(runner.scene().pendingLoad(), std::optional<std::string>("Tessaro"));
}

}  // namespace
}  // namespace tessaro

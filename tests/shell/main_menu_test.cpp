/*
 * Runs the main menu's commands, and a button that shows or hides a panel, and reads each effect
 * where it lands. The fixture puts a recording browser into the shared application before it
 * begins the scene, so an opened address becomes an entry in a list. The tests then call the menu
 * directly and look at the scene's pending load, that list, the quit flag or the sleep timeout.
 * The application and the screen are shared between tests, so their state can outlast the test
 * that set it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/application.h"
#include "engine/platform/recording_browser.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "shell/activate_on_click.h"
#include "shell/main_menu.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::SceneRunner;

// The menu scene with its MainMenu, begun and one frame in; the shared application opens
// addresses in a recording browser.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() {
    engine::Application::Shared().SetBrowser(browser);
    menu = runner.Create("Menu").AddComponent<MainMenu>();
    menu->website = "https://larkmoor.example/games";
    // Beginning the scene and running one frame starts the menu; the display test calls nothing
    // itself and relies on this.
    runner.Begin();
    runner.Frame();
  }

  std::shared_ptr<engine::RecordingBrowser> browser =
      std::make_shared<engine::RecordingBrowser>();
  SceneRunner runner{"MainMenu"};
  // Not owned here: the component belongs to the "Menu" object in the runner's scene.
  MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, KeepsTheDisplayOnOnceStarted) {
  EXPECT_EQ(engine::Screen::Shared().sleepTimeout, engine::SleepTimeout::NeverSleep);
}

TEST_F(MainMenuTest, LoadMillsAsksForTheBoardScene) {
  menu->LoadMills();
  EXPECT_EQ(runner.scene().pendingLoad(), std::optional<std::string>("Tessaro"));
}

TEST_F(MainMenuTest, ShowAboutChangesNothing) {
  // Compared with its earlier value, not with false, because the quit test sets the same shared
  // flag and may have run before.
  const bool quitBefore = engine::Application::Shared().quitRequested();
  const std::size_t objectsBefore = runner.scene().objectCount();
  menu->ShowAbout();
  runner.Frame();
  EXPECT_FALSE(runner.scene().pendingLoad().has_value());
  EXPECT_EQ(engine::Application::Shared().quitRequested(), quitBefore);
  EXPECT_EQ(runner.scene().objectCount(), objectsBefore);
  EXPECT_THAT(browser->opened, IsEmpty());
  EXPECT_EQ(menu->website, "https://larkmoor.example/games");
}

TEST_F(MainMenuTest, OpenWebsiteOpensTheScenesAddressAndRefusesAnyOther) {
  menu->OpenWebsite();
  menu->website = "file:///etc/passwd";
  menu->OpenWebsite();
  menu->website = "https://larkmoor.example/$(reboot)";
  menu->OpenWebsite();
  // Three calls leave one entry: the second address has another scheme, and the third starts like
  // the accepted one but carries shell characters.
  EXPECT_THAT(browser->opened, ElementsAre("https://larkmoor.example/games"));
}

TEST_F(MainMenuTest, QuitApplicationAsksTheAppToClose) {
  menu->QuitApplication();
  EXPECT_TRUE(engine::Application::Shared().quitRequested());
}

// A panel shown by one button and hidden again by another.
TEST(ActivateOnClickTest, SwitchesItsTargetAsTheButtonIsPressed) {
  SceneRunner runner{"MainMenu"};
  engine::GameObject& panel = runner.Create("About");
  // Switched off before the scene begins, so the close button below it does not listen yet.
  panel.SetActive(false);
  engine::GameObject& show = runner.Create("ShowAbout");
  auto* showButton = show.AddComponent<engine::Button>();
  // Its `active` is left at the default, which switches the target on; the closing one sets it to
  // false.
  show.AddComponent<ActivateOnClick>()->target = &panel;
  engine::GameObject& close = runner.Create("Close", &panel);
  auto* closeButton = close.AddComponent<engine::Button>();
  auto* hide = close.AddComponent<ActivateOnClick>();
  hide->target = &panel;
  hide->active = false;
  runner.Begin();
  runner.Frame();

  showButton->Press();
  EXPECT_TRUE(panel.activeSelf());
  runner.Frame();  // the panel's own button starts listening once it is shown
  closeButton->Press();
  EXPECT_FALSE(panel.activeSelf());
  // The show button stands outside the panel, so it can still be pressed once the panel is gone.
  runner.scene().DestroyImmediate(panel);
  showButton->Press();  // a target that is gone is left alone
  EXPECT_EQ(runner.scene().FindByPath("About"), nullptr);
}

}  // namespace
}  // namespace tessaro

// The menu scene holds what its controls need: each button reaches its action, About shows the
// about panel in place of the controls and Close brings them back, every button clicks, and a start
// leaves a reminder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_service.h"
#include "engine/audio/recorded_audio.h"
#include "engine/notify/recorded_notifications.h"
#include "engine/platform/application.h"
#include "engine/platform/recording_browser.h"
#include "engine/platform/web_address.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "session/scene_session.h"
#include "shell/main_menu.h"
#include "shell/menu_item.h"

namespace tessaro {
namespace {

// Drives the real main menu without a window: for each test the fixture puts a recording browser
// and notification service into the shared engine services, loads the scene and runs one frame.
// Tests then find objects by path, press their buttons and read the outcome from the scene or the
// recorders. Panel switches are read right after the press, while a scene change is read only
// after a further frame.
constexpr float kFrame = 1.0f / 60.0f;

class MenuScene : public ::testing::Test {
 protected:
  MenuScene() {
    // The recorders go in before the scene loads, so that whatever the menu does while loading or
    // in its first frame lands in them; the reminder test presses nothing and counts on this.
    engine::Application::Shared().SetBrowser(browser);
    engine::NotificationService::SetShared(notifications);
    const std::optional<std::string> problem = session.Load("MainMenu");
    // The message is evaluated only when the check fails, so an empty optional is not
    // dereferenced.
    EXPECT_FALSE(problem) << *problem;
    session.loop().RunFrame(kFrame);
  }

  engine::Scene& scene() { return *session.scenes().activeScene(); }
  // Looks in the scene that is active at the time of the call, so the same path can lead into the
  // menu before Play and into the board scene after it.
  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* object = scene().FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  void Press(const std::string& path) { Object(path).GetComponent<engine::Button>()->Press(); }

  // Members are built in this order, so the clock exists before the session receives it, and all
  // four exist before the constructor body uses them.
  engine::Time clock;
  app::SceneSession session{TESSARO_SCENES_DIR, clock};
  std::shared_ptr<engine::RecordingBrowser> browser = std::make_shared<engine::RecordingBrowser>();
  std::shared_ptr<engine::RecordedNotifications> notifications =
      std::make_shared<engine::RecordedNotifications>();
};

TEST_F(MenuScene, PlayStartsTheBoardScene) {
  Press("Controls/Play");
  session.loop().RunFrame(kFrame);
  EXPECT_EQ(session.scenes().GetActiveSceneName(), "Tessaro");
}

TEST_F(MenuScene, WebSiteOpensTheMenusOwnWebAddress) {
  const std::string& website = Object("Menu").GetComponent<MainMenu>()->website;
  EXPECT_EQ(engine::WebAddressProblem(website), "");
  Press("Controls/Website");
  EXPECT_THAT(browser->opened, ::testing::ElementsAre(website));
}

TEST_F(MenuScene, AboutShowsItsPanelInPlaceOfTheControlsAndCloseBringsThemBack) {
  // The panel is found by its path even though it is inactive at this point.
  engine::GameObject& about = Object("Camera/About");
  engine::GameObject& controls = Object("Controls");
  EXPECT_FALSE(about.activeSelf());
  Press("Controls/About");
  EXPECT_TRUE(about.activeSelf());
  EXPECT_FALSE(controls.activeSelf());
  session.loop().RunFrame(kFrame);
  Press("Camera/About/Close");
  EXPECT_FALSE(about.activeSelf());
  EXPECT_TRUE(controls.activeSelf());
}

TEST_F(MenuScene, ItsButtonsClickAndItsVolumeAndMuteHoldIntoTheBoardScene) {
  const auto audio = std::make_shared<engine::RecordedAudio>();
  engine::AudioService::SetShared(audio);
  // Four presses and one toggle are made in this test, and exactly three clicks are expected from
  // them.
  Press("Sounds/Quieter");
  Press("Controls/About");
  session.loop().RunFrame(kFrame);
  Press("Camera/About/Close");
  Object("Sounds/Mute").GetComponent<engine::Toggle>()->SetIsOn(true);
  Press("Controls/Play");
  session.loop().RunFrame(kFrame);
  session.loop().RunFrame(kFrame);

  EXPECT_THAT(audio->Names(), ::testing::ElementsAre("click", "click", "click"));
  // Stops here if the board scene is not active; otherwise the lookup below would read the menu's
  // own Mute and prove nothing about carrying over.
  ASSERT_EQ(session.scenes().GetActiveSceneName(), "Tessaro");
  EXPECT_TRUE(Object("Sounds/Mute").GetComponent<engine::Toggle>()->isOn);
  EXPECT_NEAR(audio->volume(), 0.6f, 1e-6f);
  // The audio service is shared beyond this test, so later sounds must not go to this recorder.
  engine::AudioService::SetShared(std::make_shared<engine::SilentAudio>());
}

TEST_F(MenuScene, QuitAsksTheAppToClose) {
  Press("Controls/Quit");
  EXPECT_TRUE(engine::Application::Shared().quitRequested());
}

TEST_F(MenuScene, EachStartLeavesOneReminderFromTheMaker) {
  ASSERT_EQ(notifications->scheduled.size(), 1u);
  EXPECT_EQ(notifications->scheduled[0].title, "Larkmoor");
}

// The title and the tagline carry their four shades, laid out by the design step.
TEST_F(MenuScene, TheTitlesOutlinesAreLaidOut) {
  for (const char* path : {"Title/Outline", "Tagline/Outline"}) {
    const auto* item = Object(path).GetComponent<MenuItem>();
    ASSERT_NE(item, nullptr) << path;
    EXPECT_EQ(item->texts.size(), 4u) << path;
    EXPECT_EQ(item->lastText, item->menuText) << path;
    EXPECT_EQ(Object(path).childCount(), 4u) << path;
  }
}

}  // namespace
}  // namespace tessaro

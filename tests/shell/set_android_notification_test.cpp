/*
 * Checks the reminder that a starting scene schedules after a random delay with a random message.
 * The fixture installs a recording notification service, and StartScene seeds the shared
 * generator, builds a scene with the component and runs one frame. The component takes its delay
 * from the generator first and its message second, so a test can repeat both draws with a twin of
 * the same seed. Other tests call SendRandomNotify directly with a delay of their own, and the
 * last one loads the component from scene text.
 */
#include "shell/set_android_notification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/notify/recorded_notifications.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_file.h"
#include "shell/shell_components.h"
#include "tests/engine/scene_support/scene_refusal.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using namespace std::chrono_literals;

constexpr int kSpread = 10000;  // the extra minutes are drawn from 0 to 9999

class SetAndroidNotificationTest : public ::testing::Test {
 protected:
  // Each test gets a recorder of its own, so its list starts empty.
  SetAndroidNotificationTest() { engine::NotificationService::SetShared(recorded); }

  // Starts a scene holding one reminder component, the shared generator seeded with `seed`.
  void StartScene(std::uint32_t seed, std::vector<std::string> messages = {}) {
    // The seed must be set before the scene begins, since the component draws as it starts.
    engine::Random::Shared().Seed(seed);
    // The scene ends with this call while the recorder lives on, so repeated calls add to one
    // list.
    testing::SceneRunner runner("MainMenu");
    auto* reminder = runner.Create("Reminder").AddComponent<SetAndroidNotification>();
    // An empty list keeps the component's own messages; it does not clear them.
    if (!messages.empty()) reminder->messages = std::move(messages);
    runner.Begin();
    runner.Frame();
  }

  // The first seed whose first draw of the extra minutes is `minutes`.
  static std::uint32_t SeedDrawing(int minutes) {
    // There is no other way out of the loop, so `minutes` must be a value the draw can give, from
    // 0 to 9999.
    for (std::uint32_t seed = 0;; ++seed) {
      if (engine::Random(seed).Range(0, kSpread) == minutes) return seed;
    }
  }

  std::shared_ptr<engine::RecordedNotifications> recorded =
      std::make_shared<engine::RecordedNotifications>();
};

TEST_F(SetAndroidNotificationTest, AStartDrawsTheDelayThenTheMessageFromTheSharedGenerator) {
  StartScene(2024);
  engine::Random twin(2024);
  // The twin must draw in the component's order and with its ranges; swapping the two draws would
  // give other values.
  const std::chrono::minutes delay{90 + twin.Range(0, kSpread)};
  // The upper end is left out, so this gives 0 to 11, an index into the twelve messages.
  const int index = twin.Range(0, 12);
  ASSERT_EQ(recorded->scheduled.size(), 1u);
  const engine::LocalNotification& sent = recorded->scheduled[0];
  EXPECT_EQ(sent.delay, delay);
  EXPECT_EQ(sent.message, SetAndroidNotification().messages[index]);
  EXPECT_EQ(sent.title, "Larkmoor");
  EXPECT_EQ(sent.smallIcon, "heart");
  EXPECT_EQ(sent.iconColor, glm::vec4(0, 0, 0, 1));
}

TEST_F(SetAndroidNotificationTest, TheDelayRunsFromNinetyMinutesToAWeekAndNineMinutes) {
  // These two go first because their delays are looked up at positions 0 and 1 below.
  StartScene(SeedDrawing(0));
  StartScene(SeedDrawing(kSpread - 1));
  for (std::uint32_t seed = 0; seed < 200; ++seed) StartScene(seed);
  ASSERT_EQ(recorded->scheduled.size(), 202u);
  EXPECT_EQ(recorded->scheduled[0].delay, 90min);
  // 90 + 9999 = 10089 minutes; a week is 168 * 60 = 10080, which leaves nine.
  EXPECT_EQ(recorded->scheduled[1].delay, 168h + 9min);
  for (const engine::LocalNotification& sent : recorded->scheduled) {
    EXPECT_GE(sent.delay, 90min);
    EXPECT_LE(sent.delay, 10089min);
    EXPECT_EQ(sent.delay % 1min, 0s) << "whole minutes";
  }
}

TEST_F(SetAndroidNotificationTest, EachOfTheTwelveMessagesIsAsLikelyAsAnother) {
  // A fixed seed gives the same counts on every run, so the tolerance below cannot fail by chance.
  engine::Random::Shared().Seed(5);
  SetAndroidNotification reminder;
  ASSERT_EQ(reminder.messages.size(), 12u);
  constexpr int kSends = 12000;
  for (int i = 0; i < kSends; ++i) reminder.SendRandomNotify(2h);
  std::array<int, 12> counts{};
  for (const engine::LocalNotification& sent : recorded->scheduled) {
    const auto found = std::find(reminder.messages.begin(), reminder.messages.end(), sent.message);
    ASSERT_NE(found, reminder.messages.end()) << sent.message;
    // The search stops at the first match, so two equal messages would share one count and leave
    // the other at zero.
    ++counts[found - reminder.messages.begin()];
  }
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // 1000 expected; five standard deviations (about 150) either side.
    EXPECT_NEAR(counts[i], kSends / 12, 150) << reminder.messages[i];
  }
}

TEST_F(SetAndroidNotificationTest, EveryStartAddsAReminderAndASingleMessageIsAlwaysTheOne) {
  StartScene(1, {"Come back soon"});
  StartScene(1, {"Come back soon"});
  StartScene(2, {"Come back soon"});
  ASSERT_EQ(recorded->scheduled.size(), 3u);
  for (const engine::LocalNotification& sent : recorded->scheduled) {
    EXPECT_EQ(sent.message, "Come back soon");
  }
  // The delay hangs on the seed alone, as it is drawn before the message.
  EXPECT_EQ(recorded->scheduled[0].delay, recorded->scheduled[1].delay) << "the same seed";
}

TEST_F(SetAndroidNotificationTest, WithoutMessagesNothingIsScheduledAndAFileIsRefused) {
  SetAndroidNotification reminder;
  reminder.messages.clear();
  // With nothing to choose from, the call has to return without scheduling.
  reminder.SendRandomNotify(2h);
  EXPECT_TRUE(recorded->scheduled.empty());

  engine::ComponentRegistry registry;
  RegisterShellComponents(registry);
  engine::Time clock;
  // `messages` is pasted in as JSON, so a case can pass any value, even an empty list.
  const auto parse = [&](const std::string& messages) {
    const std::string text = R"({"objects": [{"name": "Reminder", "components": [)"
                             R"({"type": "SetAndroidNotification", "messages": )" +
                             messages + "}]}]}";
    engine::ParseSceneText(text, "MainMenu.json", ".", registry, clock);
  };
  // A list of one loads, which shows that the text around it is well formed and that the refusal
  // below is about the empty list.
  EXPECT_EQ(engine::testing::RefusalOf([&] { parse(R"(["Hi"])"); }), "(loaded)");
  EXPECT_EQ(engine::testing::RefusalOf([&] { parse("[]"); }),
            "MainMenu.json:/objects/0/components/0: messages is empty: a reminder needs at "
            "least one");
}

}  // namespace
}  // namespace tessaro

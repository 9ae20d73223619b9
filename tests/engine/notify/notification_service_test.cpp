/*
 * Covers the two services that set no timer: one writes a log line per reminder, the other keeps
 * the reminders in a list. The second is tested through the shared service, which SetShared swaps
 * and Shared hands out. Both number their reminders from 1.
 */
#include "engine/notify/notification_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/notify/logged_notifications.h"
#include "engine/notify/recorded_notifications.h"
#include "engine/runtime/log_recorder.h"

namespace tessaro::engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const LocalNotification kReminder{90min, "Larkmoor", "Smile!", {0, 0, 0, 1}, "heart"};

TEST(LoggedNotifications, EachScheduleIsALineWithTheNextId) {
  Log log("notify-test", false);
  LogRecorder recorder(log);
  LoggedNotifications service(log);
  EXPECT_EQ(service.Schedule(kReminder), 1);
  LocalNotification later = kReminder;
  // Hours are not turned into days, and parts that are zero are left out: 90min has no seconds in
  // its text, this delay has all three parts, and a delay of zero reads "at once".
  later.delay = 168h + 9min + 5s;
  later.iconColor = {1, 0.5f, 0, 1};
  EXPECT_EQ(service.Schedule(later), 2);
  later.delay = 0s;
  EXPECT_EQ(service.Schedule(later), 3);
  EXPECT_THAT(recorder.Lines(),
              ElementsAre("notification 1 in 1 h 30 min: \"Larkmoor\" \"Smile!\", icon heart "
                          "(0, 0, 0, 1)",
                          "notification 2 in 168 h 9 min 5 s: \"Larkmoor\" \"Smile!\", icon heart "
                          "(1, 0.5, 0, 1)",
                          "notification 3 at once: \"Larkmoor\" \"Smile!\", icon heart "
                          "(1, 0.5, 0, 1)"));
}

TEST(NotificationService, SharedServiceCanBeReplacedByARecorder) {
  // The test keeps its own pointer so that it can read the list after the service has been handed
  // over.
  auto recorded = std::make_shared<RecordedNotifications>();
  NotificationService::SetShared(recorded);
  NotificationService::SetShared(nullptr);  // ignored: there is always a service
  // Getting id 1 from the recorder also shows that the null call before it did not displace it.
  EXPECT_EQ(NotificationService::Shared().Schedule(kReminder), 1);
  EXPECT_EQ(NotificationService::Shared().Schedule(kReminder), 2);
  ASSERT_EQ(recorded->scheduled.size(), 2u);
  EXPECT_EQ(recorded->scheduled[0].delay, 90min);
  EXPECT_EQ(recorded->scheduled[0].message, "Smile!");
  EXPECT_EQ(recorded->scheduled[0].iconColor, glm::vec4(0, 0, 0, 1));
  EXPECT_EQ(recorded->scheduled[0].smallIcon, "heart");
}

}  // namespace
}  // namespace tessaro::engine

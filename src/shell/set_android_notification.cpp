/*
 * Schedules one notification per start, with both its delay and its text drawn from the shared
 * random generator. Start picks the delay and SendRandomNotify the message, so a start with
 * messages takes two draws.
 */
#include "shell/set_android_notification.h"

#include "engine/notify/notification_service.h"
#include "engine/runtime/random.h"

namespace tessaro {
namespace {

constexpr std::chrono::minutes kShortestDelay{90};
constexpr int kDelaySpread = 10000;  // whole minutes added to the shortest delay: 0 to 9999

}  // namespace

void SetAndroidNotification::Start() {
  const std::chrono::minutes extra{engine::Random::Shared().Range(0, kDelaySpread)};
  // Minutes convert to seconds without loss: an extra of 0 gives 5,400 s and 9,999 gives 605,340
  // s.
  SendRandomNotify(kShortestDelay + extra);
}

void SetAndroidNotification::SendRandomNotify(std::chrono::seconds timeSpan) {
  if (messages.empty()) return;
  const int count = static_cast<int>(messages.size());
  // The upper end is excluded, so the 12 default messages give indexes 0 to 11.
  const std::string& message = messages[engine::Random::Shared().Range(0, count)];
  engine::NotificationService::Shared().Schedule({.delay = timeSpan,
                                                  .title = "Larkmoor",
                                                  .message = message,
                                                  .iconColor = {0.0f, 0.0f, 0.0f, 1.0f},
                                                  .smallIcon = "heart"});
}

std::optional<std::string> SetAndroidNotification::Problem() const {
  if (messages.empty()) return "messages is empty: a reminder needs at least one";
  return std::nullopt;
}

}  // namespace tessaro

#pragma once

#include <string>

#include "engine/notify/notification_service.h"
#include "engine/runtime/log.h"

namespace tessaro::engine {

// How the log names a notification: `notification 1 in 1 h 30 min: "Larkmoor" "Smile!", icon
// heart (0, 0, 0, 1)`.
std::string Described(int id, const LocalNotification& notification);

// Notifications for headless runs, tests and counted window runs: each one becomes a line in the
// log when it is scheduled, and nothing is shown. Identifiers count from 1.
class LoggedNotifications : public NotificationService {
 public:
  explicit LoggedNotifications(Log& log = Log::Shared());

  int Schedule(const LocalNotification& notification) override;

 private:
  Log& log_;
  int lastId_ = 0;
};

}  // namespace tessaro::engine

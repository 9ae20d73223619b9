#pragma once

#include "engine/notify/notification_service.h"
#include "engine/runtime/log.h"

namespace tessaro::engine {

// Notifications for desktops and headless runs: each one becomes a line in the log when it is
// scheduled. Identifiers count from 1.
class LoggedNotifications : public NotificationService {
 public:
  explicit LoggedNotifications(Log& log = Log::Shared());

  int Schedule(const LocalNotification& notification) override;

 private:
  Log& log_;
  int lastId_ = 0;
};

}  // namespace tessaro::engine

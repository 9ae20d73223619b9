#pragma once

#include <vector>

#include "engine/notify/notification_service.h"

namespace tessaro::engine {

// Notifications for tests: each scheduled one is kept, in order. Identifiers count from 1, so
// the identifier of scheduled[i] is i + 1.
class RecordedNotifications : public NotificationService {
 public:
  int Schedule(const LocalNotification& notification) override {
    scheduled.push_back(notification);
    return static_cast<int>(scheduled.size());
  }

  std::vector<LocalNotification> scheduled;
};

}  // namespace tessaro::engine

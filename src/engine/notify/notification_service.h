#pragma once

#include <memory>

#include "engine/notify/local_notification.h"

namespace tessaro::engine {

// The platform's local notifications. Scheduled notifications belong to the service and outlast
// the app; nothing here cancels them.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  // Schedules `notification`; returns the service's identifier for it.
  virtual int Schedule(const LocalNotification& notification) = 0;

  // The service the components use: one that writes each notification to the log unless
  // SetShared installed another.
  static NotificationService& Shared();
  static void SetShared(std::shared_ptr<NotificationService> service);
};

}  // namespace tessaro::engine

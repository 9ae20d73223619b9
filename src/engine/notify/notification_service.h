#pragma once

#include <chrono>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace tessaro::engine {

// A notification to show after a delay, also when the app is not running. The message is its
// ticker text too; it comes with sound, vibration and the notification light, and without a large
// icon.
struct LocalNotification {
  std::chrono::seconds delay{0};
  std::string title;
  std::string message;
  glm::vec4 iconColor{0.0f, 0.0f, 0.0f, 1.0f};  // RGBA, 0 to 1
  std::string smallIcon;                        // one of the service's own icons, e.g. "heart"
};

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

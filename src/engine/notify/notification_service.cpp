/*
 * Keeps one service for the whole process, made on first use and handed out by reference;
 * installing another releases this holder's share of the old one.
 */
#include "engine/notify/notification_service.h"

#include <utility>

#include "engine/notify/logged_notifications.h"

namespace tessaro::engine {
namespace {

std::shared_ptr<NotificationService>& Installed() {
  static std::shared_ptr<NotificationService> service = std::make_shared<LoggedNotifications>();
  return service;
}

}  // namespace

NotificationService& NotificationService::Shared() {
  return *Installed();
}

void NotificationService::SetShared(std::shared_ptr<NotificationService> service) {
  // Null is ignored, so Shared() can always dereference.
  if (service) Installed() = std::move(service);
}

}  // namespace tessaro::engine

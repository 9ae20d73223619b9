#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notify/notification_service.h"
#include "engine/runtime/log.h"

namespace tessaro::engine {

// Reminders are timers of the user's service manager whose names begin with this.
inline constexpr std::string_view kReminderUnitPrefix = "tessaro-reminder-";

// Why the user's service manager cannot be reached (neither XDG_RUNTIME_DIR nor
// DBUS_SESSION_BUS_ADDRESS is set); nothing when it may be.
std::optional<std::string> NoUserBus();

// Notifications on a Linux desktop that outlive the program: each one becomes a transient timer
// of the user's service manager (`systemd-run --user --on-active=...`) that runs `notify-send`
// once the delay has passed, whether or not the game still runs. The timer is named
// tessaro-reminder-<time>-<process>-<id>, unique across runs; `tessaro reminders` lists and
// cancels them, and so does `systemctl --user`. Where there is no user bus, or systemd-run is
// missing or fails, the notification is one line in the log and nothing else happens.
// Identifiers count from 1.
class DesktopNotifications : public NotificationService {
 public:
  // A notification's small icon is <iconsFolder>/<smallIcon>.png.
  explicit DesktopNotifications(std::filesystem::path iconsFolder, Log& log = Log::Shared());

  int Schedule(const LocalNotification& notification) override;

  // The argument vector of systemd-run that schedules `notification` as the timer `unit`. Every
  // text is one argument, notify-send reads the title and message after "--", so no message is
  // ever taken for an option, and dollar signs are doubled, so the service manager shows them as
  // they are instead of putting its variables in their place.
  std::vector<std::string> TimerCommand(const LocalNotification& notification,
                                        const std::string& unit) const;

 private:
  std::string UnitName(int id) const;

  std::filesystem::path iconsFolder_;
  Log& log_;
  int lastId_ = 0;
};

}  // namespace tessaro::engine

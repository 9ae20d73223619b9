/*
 * Schedules a notification by running systemd-run, which sets up a timer that later runs
 * notify-send. Schedule takes the next identifier, checks for a user bus, builds the unit name and
 * the argument vector, runs the command and logs the outcome. The identifier is returned even when
 * scheduling fails; only the log tells the cases apart.
 */
#include "engine/notify/desktop_notifications.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/notify/child_program.h"
#include "engine/notify/logged_notifications.h"

namespace tessaro::engine {
namespace {

// A variable set to an empty string counts as not set.
bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// An icon is named by letters, digits, '-' and '_' only, so it stays inside the icons folder.
bool PlainName(const std::string& name) {
  // Taken as unsigned char because isalnum is undefined for negative values, which non-ASCII bytes
  // become where char is signed.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
  });
}

// The local time `delay` from now, "2025-05-06 14:30".
std::string LocalTimeIn(std::chrono::seconds delay) {
  const std::time_t due = std::time(nullptr) + delay.count();
  std::tm parts{};
  char text[32] = "";
  // If the conversion fails, the text stays empty.
  if (localtime_r(&due, &parts) != nullptr) {
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
  }
  return text;
}

// "$5 off" becomes "$$5 off".
std::string DollarsKept(const std::string& word) {
  std::string kept;
  for (const char c : word) {
    kept += c;
    if (c == '$') kept += '$';
  }
  return kept;
}

}  // namespace

std::optional<std::string> NoUserBus() {
  // Either variable is enough to go on; if the bus still cannot be reached, systemd-run's exit
  // status has to show it.
  if (Set("XDG_RUNTIME_DIR") || Set("DBUS_SESSION_BUS_ADDRESS")) return std::nullopt;
  return "no user session bus (neither XDG_RUNTIME_DIR nor DBUS_SESSION_BUS_ADDRESS is set)";
}

DesktopNotifications::DesktopNotifications(std::filesystem::path iconsFolder, Log& log)
    : iconsFolder_(std::move(iconsFolder)), log_(log) {}

int DesktopNotifications::Schedule(const LocalNotification& notification) {
  const int id = ++lastId_;
  const std::string described = Described(id, notification);
  if (const std::optional<std::string> missing = NoUserBus()) {
    log_.Warning(described + ": not scheduled, " + *missing);
    return id;
  }
  const std::string unit = UnitName(id);
  const ProgramRun run = RunProgram(TimerCommand(notification, unit));
  // Two failures are kept apart: systemd-run could not be started, so run.problem holds the
  // reason, or it ran and failed, so its last line of output does.
  if (!run.started) {
    log_.Warning(described + ": not scheduled, could not start " + run.problem);
  } else if (run.status != 0) {
    log_.Error(described + ": not scheduled, systemd-run ended with status " +
               std::to_string(run.status) + ": " + LastWords(run));
  } else {
    log_.Info(described + ": scheduled as the timer " + unit + " (see `tessaro reminders`)");
  }
  return id;
}

std::vector<std::string> DesktopNotifications::TimerCommand(const LocalNotification& notification,
                                                            const std::string& unit) const {
  std::vector<std::string> command{"notify-send", "--app-name=Tessaro"};
  // A name that does not pass costs only the icon; the notification is still scheduled.
  if (PlainName(notification.smallIcon)) {
    command.push_back("--icon=" + (iconsFolder_ / (notification.smallIcon + ".png")).string());
  }
  // After "--" a title such as "-5 degrees" is read as text, not as an option.
  command.insert(command.end(), {"--", notification.title, notification.message});
  // The service manager puts its variables in place of $NAME and ${NAME} in a command line;
  // "$$" keeps a dollar sign as it is.
  for (std::string& word : command) word = DollarsKept(word);
  // The "--" that closes this block ends systemd-run's own options; what follows is the command
  // for the timer. A delay of 90 minutes gives "--on-active=5400s".
  command.insert(
      command.begin(),
      {"systemd-run", "--user",
       // A timer needs a moment in the future: no delay is one second.
       "--on-active=" + std::to_string(std::max<long long>(notification.delay.count(), 1)) + "s",
       "--unit=" + unit,
       "--description=Tessaro reminder for " + LocalTimeIn(notification.delay) + ": " +
           notification.message,
       "--"});
  return command;
}

std::string DesktopNotifications::UnitName(int id) const {
  // The identifier separates timers within one run, and the process number separates programs that
  // schedule in the same second.
  return std::string(kReminderUnitPrefix) + std::to_string(std::time(nullptr)) + "-" +
         std::to_string(::getpid()) + "-" + std::to_string(id);
}

}  // namespace tessaro::engine

/*
 * Lists the reminders waiting as systemd user timers, or cancels them all. RunReminders asks
 * systemctl for the timer units with the reminder prefix, ParseTimers turns the listing into names
 * and descriptions, and cancelling passes those same names to one stop command. Each step needs
 * the one before it, and a systemctl problem ends the command with kFailed.
 */
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "core/command_status.h"
#include "core/quoted.h"
#include "engine/notify/child_program.h"
#include "engine/notify/desktop_notifications.h"

namespace tessaro::app {

namespace {

// How long a description shows: the message and the date fit.
constexpr std::size_t kShownDescription = 120;

// One reminder still waiting: its timer and what it will say.
struct Reminder {
  // The full unit name, which is also what the stop command is given.
  std::string timer;
  std::string description;
};

// systemctl --user with `arguments`; the problem when it could not run or failed.
std::optional<std::string> RunSystemctl(std::vector<std::string> arguments,
                                        std::string* output = nullptr) {
  // After this the caller's first argument, the systemctl verb, stands at index 2, where the
  // message below picks it up; so the arguments must not be empty.
  arguments.insert(arguments.begin(), {"systemctl", "--user"});
  const engine::ProgramRun run = engine::RunProgram(arguments);
  if (!run.started) return "could not start " + run.problem;
  if (run.status != 0) {
    return "systemctl --user " + arguments[2] + " ended with status " + std::to_string(run.status) +
           ": " + engine::LastWords(run);
  }
  if (output) *output = run.output;
  return std::nullopt;
}

// The reminders' timers from `systemctl --user list-units --plain --no-legend`: lines of the
// unit, its load, active and sub states, and its description.
std::vector<Reminder> ParseTimers(const std::string& listing) {
  std::vector<Reminder> reminders;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    Reminder reminder;
    std::string load, active, sub;
    // A line with fewer than four fields is skipped.
    if (!(fields >> reminder.timer >> load >> active >> sub)) continue;
    // The name is checked again although the listing was asked for by pattern, because every timer
    // kept here may later be stopped.
    if (!reminder.timer.starts_with(engine::kReminderUnitPrefix) ||
        !reminder.timer.ends_with(".timer")) {
      continue;
    }
    // The rest of the line is the description, spaces included: "x.timer loaded active waiting
    // Stand up" gives "Stand up". Skipping the blanks first drops the column padding.
    std::getline(fields >> std::ws, reminder.description);
    reminders.push_back(std::move(reminder));
  }
  return reminders;
}

void TellReminders(const std::vector<Reminder>& reminders, const std::string& what) {
  std::cout << reminders.size() << (reminders.size() == 1 ? " reminder " : " reminders ") << what
            << ":\n";
  for (const Reminder& reminder : reminders) {
    // Both texts come from systemctl's output, so they are escaped before they reach the terminal.
    std::cout << "  " << Escaped(reminder.timer) << "  "
              << Escaped(reminder.description, kShownDescription) << "\n";
  }
}

}  // namespace

int RunReminders(const RemindersOptions& options) {
  // Having no user bus is told as a plain answer with status 0, not as an error.
  if (const std::optional<std::string> missing = engine::NoUserBus()) {
    std::cout << "no reminders here: " << *missing << "\n";
    return 0;
  }
  std::string listing;
  const std::string pattern = std::string(engine::kReminderUnitPrefix) + "*";
  if (auto problem = RunSystemctl(
          {"list-units", "--plain", "--no-legend", "--no-pager", "--type=timer", pattern},
          &listing)) {
    return TellError(*problem, kFailed);
  }
  const std::vector<Reminder> reminders = ParseTimers(listing);
  if (reminders.empty()) {
    std::cout << "no reminders scheduled\n";
    return 0;
  }
  if (!options.cancel) {
    TellReminders(reminders, "scheduled (`tessaro reminders --cancel` cancels them)");
    return 0;
  }
  // One command stops all the timers, so the list is told as cancelled only if the whole command
  // succeeded.
  std::vector<std::string> stop{"stop"};
  for (const Reminder& reminder : reminders) stop.push_back(reminder.timer);
  if (auto problem = RunSystemctl(stop)) return TellError(*problem, kFailed);
  TellReminders(reminders, "cancelled");
  return 0;
}

}  // namespace tessaro::app

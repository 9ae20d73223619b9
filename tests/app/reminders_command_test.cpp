// `tessaro reminders` against a stand-in systemctl placed first on the PATH.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_tessaro.h"
#include "tests/program_support/stand_in_program.h"

namespace tessaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<std::string> kListing{
    "--user",     "list-units",   "--plain",           "--no-legend",
    "--no-pager", "--type=timer", "tessaro-reminder-*"};

// Two reminders waiting, listed as systemctl lists them (and a line that is none of ours).
constexpr const char* kTwoTimers =
    "printf '%s\\n' "
    "'tessaro-reminder-1798150000-4242-1.timer loaded active waiting Tessaro reminder for "
    "2026-12-25 00:37: Smile!' "
    "'other.timer loaded active waiting Something else' "
    "'tessaro-reminder-1798150000-4242-2.timer loaded active waiting Tessaro reminder for "
    "2026-12-31 10:00: You rock!'";

class RemindersCommandTest : public ::testing::Test {
 protected:
  // Both variables that lead to a user bus are removed before `bus` sets one again, so the session
  // the tests run in has no influence. An empty `bus` leaves the program with neither.
  testing::RunResult Run(const std::string& arguments,
                         const std::string& bus = "XDG_RUNTIME_DIR=/run/user/1000") {
    return testing::RunTessaro(arguments, "",
                               "env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS PATH='" +
                                   programs.SearchPath() + "' " + bus);
  }

  // Each test has a fixture of its own, so the calls recorded here come from that test alone.
  testing::StandInPrograms programs;
};

TEST_F(RemindersCommandTest, ListsTheRemindersStillWaiting) {
  programs.Add("systemctl", kTwoTimers);
  const testing::RunResult run = Run("reminders");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "2 reminders scheduled (`tessaro reminders --cancel` cancels them):\n"
            "  tessaro-reminder-1798150000-4242-1.timer  Tessaro reminder for 2026-12-25 00:37: "
            "Smile!\n"
            "  tessaro-reminder-1798150000-4242-2.timer  Tessaro reminder for 2026-12-31 10:00: "
            "You rock!\n");
  EXPECT_THAT(programs.Calls("systemctl"), ElementsAre(kListing));
}

TEST_F(RemindersCommandTest, CancelStopsEveryTimerListed) {
  // Only the listing gets an answer. For the stop call the condition is false, so the script
  // prints nothing and still ends with status 0.
  programs.Add("systemctl", std::string("if [ \"$2\" = list-units ]; then ") + kTwoTimers + "; fi");
  const testing::RunResult run = Run("reminders --cancel");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, ::testing::StartsWith("2 reminders cancelled:\n"));
  // Both timers go into a single stop call, made after the listing.
  EXPECT_THAT(programs.Calls("systemctl"),
              ElementsAre(kListing,
                          ElementsAre("--user", "stop", "tessaro-reminder-1798150000-4242-1.timer",
                                      "tessaro-reminder-1798150000-4242-2.timer")));
}

TEST_F(RemindersCommandTest, NoneWaitingIsSaidAndNothingIsStopped) {
  programs.Add("systemctl");
  // The session bus address alone is enough for the program to ask; the other variable stays
  // unset.
  const testing::RunResult run = Run("reminders --cancel", "DBUS_SESSION_BUS_ADDRESS=unix:x");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "no reminders scheduled\n");
  // Exactly one call, the listing: a stop without any timer names must not follow.
  EXPECT_THAT(programs.Calls("systemctl"), ElementsAre(kListing));
}

TEST_F(RemindersCommandTest, ADescriptionCannotSteerTheTerminal) {
  programs.Add("systemctl",
               "printf 'tessaro-reminder-1-2-3.timer loaded active waiting Hi \\033[2J there\\n'");
  EXPECT_EQ(Run("reminders").out,
            "1 reminder scheduled (`tessaro reminders --cancel` cancels them):\n"
            "  tessaro-reminder-1-2-3.timer  Hi \\x1b[2J there\n");
}

TEST_F(RemindersCommandTest, WithoutAUserBusThereAreNoRemindersToAskFor) {
  programs.Add("systemctl");
  const testing::RunResult run = Run("reminders", "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "no reminders here: no user session bus (neither XDG_RUNTIME_DIR nor "
            "DBUS_SESSION_BUS_ADDRESS is set)\n");
  EXPECT_THAT(programs.Calls("systemctl"), IsEmpty());
}

// Status 1 marks a failure of the system, unlike the 2 for refused input. What systemctl wrote to
// standard error is carried into the same line.
TEST_F(RemindersCommandTest, AFailingSystemctlIsOneErrorLine) {
  programs.Add("systemctl", "echo 'Failed to connect to bus: No medium found' >&2; exit 1");
  const testing::RunResult run = Run("reminders");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "error: systemctl --user list-units ended with status 1: Failed to connect to bus: No "
            "medium found\n");
}

// A headless run of a scene with a reminder only logs it, even on a desktop with a user bus.
TEST_F(RemindersCommandTest, AHeadlessRunLeavesNoReminder) {
  // Would record any attempt to schedule a timer. The default bus setting stays in place, so a
  // missing bus cannot be the reason that no call is made.
  programs.Add("systemd-run");
  const std::filesystem::path scenes = programs.folder() / "scenes";
  std::filesystem::create_directories(scenes);
  std::ofstream(scenes / "Reminder.json")
      << R"({"objects": [{"name": "Reminder", )"
         R"("components": [{"type": "SetAndroidNotification"}]}]})";
  const testing::RunResult run =
      Run("headless --scenes " + scenes.string() + " --scene Reminder --frames 1");
  EXPECT_EQ(run.status, 0) << run.err;
  // The log line proves that the component did run, without which the empty list of calls would
  // show nothing.
  EXPECT_NE(run.err.find("notification 1 in "), std::string::npos) << run.err;
  EXPECT_TRUE(programs.Calls("systemd-run").empty());
}

}  // namespace
}  // namespace tessaro

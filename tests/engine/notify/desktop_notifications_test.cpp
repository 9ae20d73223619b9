#include "engine/notify/desktop_notifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/notify/child_program.h"
#include "engine/runtime/log_recorder.h"
#include "tests/program_support/stand_in_program.h"

namespace tessaro::engine {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::SizeIs;

// The 90 minutes appear below in two forms: as 5400s in the timer argument and as "1 h 30 min" in
// the log.
const LocalNotification kReminder{90min, "Larkmoor", "Smile!", {0, 0, 0, 1}, "heart"};

// A desktop with a user bus whose systemd-run is a stand-in.
class DesktopNotificationsTest : public ::testing::Test {
 protected:
  // Runs after all members are built, so PATH already names the folder by the time the program is
  // put into it.
  DesktopNotificationsTest() { programs.Add("systemd-run"); }

  // One inner list per call, oldest first. It starts with the first argument, not the program
  // name, so index 1 is the delay and index 2 the unit name.
  std::vector<std::vector<std::string>> Runs() const { return programs.Calls("systemd-run"); }

  ::tessaro::testing::StandInPrograms programs;
  ::tessaro::testing::ScopedVariable path{"PATH", programs.SearchPath()};
  ::tessaro::testing::ScopedVariable runtime{"XDG_RUNTIME_DIR", "/run/user/1000"};
  ::tessaro::testing::ScopedVariable bus{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
  // Members are built in the order they are declared, so the log must stay above the recorder and
  // the service, which both take it.
  Log log{"desktop-test", false};
  LogRecorder recorder{log};
  DesktopNotifications service{"/usr/share/tessaro/icons", log};
};

TEST_F(DesktopNotificationsTest, AReminderIsAUserTimerThatRunsNotifySend) {
  EXPECT_EQ(service.Schedule(kReminder), 1);
  LocalNotification later = kReminder;
  // 168 h is 604800 s and 9 min is 540 s, which gives the 605340s expected below: the delay is
  // passed in plain seconds however long it is.
  later.delay = 168h + 9min;
  later.message = "You rock!";
  EXPECT_EQ(service.Schedule(later), 2);

  const auto runs = Runs();
  ASSERT_THAT(runs, SizeIs(2));
  // The first "--" ends systemd-run's own options and the second ends those of notify-send. The
  // unit name closes with the notification id; the two numbers before it are matched only as
  // digits, as is the date in the description.
  EXPECT_THAT(runs[0],
              ElementsAre("--user", "--on-active=5400s",
                          MatchesRegex("--unit=tessaro-reminder-[0-9]+-[0-9]+-1"),
                          MatchesRegex("--description=Tessaro reminder for [0-9]{4}-[0-9]{2}-"
                                       "[0-9]{2} [0-9]{2}:[0-9]{2}: Smile!"),
                          "--", "notify-send", "--app-name=Tessaro",
                          "--icon=/usr/share/tessaro/icons/heart.png", "--", "Larkmoor", "Smile!"));
  EXPECT_EQ(runs[1][1], "--on-active=605340s");
  EXPECT_THAT(runs[1][2], MatchesRegex("--unit=tessaro-reminder-[0-9]+-[0-9]+-2"));
  EXPECT_EQ(runs[1].back(), "You rock!");
  // One line per reminder, with the timer's name in it so that a log reader can find the unit.
  ASSERT_THAT(recorder.Lines(), SizeIs(2));
  EXPECT_THAT(recorder.Lines()[0],
              MatchesRegex("notification 1 in 1 h 30 min: \"Larkmoor\" \"Smile!\", icon heart "
                           "\\(0, 0, 0, 1\\): scheduled as the timer tessaro-reminder-[-0-9]+ "
                           "\\(see `tessaro reminders`\\)"));
}

TEST_F(DesktopNotificationsTest, AMessageIsOneArgumentWhateverItHolds) {
  // Texts that would go wrong if they were read as options, run by a shell, expanded as a unit
  // specifier or split at a newline.
  for (const std::string message :
       {"-u critical", "--help", "; rm -rf ~ #", "`id` \"quoted\" 'single' %n", "a\nb"}) {
    LocalNotification odd = kReminder;
    odd.message = message;
    service.Schedule(odd);
    EXPECT_EQ(Runs().back().back(), message);
    // The list ends with "--", title, message, so the third element from the end is the separator
    // that keeps "--help" from being read as an option.
    EXPECT_EQ(Runs().back().end()[-3], "--") << "notify-send takes no option after this";
  }
}

// systemd expands $NAME and ${NAME} in a unit's command line and takes $$ as one literal dollar
// sign, so without doubling the title "$HOME" would be shown as a path.
TEST_F(DesktopNotificationsTest, DollarSignsReachTheServiceManagerDoubled) {
  LocalNotification priced = kReminder;
  priced.title = "$HOME";
  priced.message = "$(reboot) costs $5 ${USER}";
  service.Schedule(priced);
  const std::vector<std::string> run = Runs().back();
  EXPECT_THAT(std::vector<std::string>(run.end() - 2, run.end()),
              ElementsAre("$$HOME", "$$(reboot) costs $$5 $${USER}"));
}

TEST_F(DesktopNotificationsTest, AnIconThatIsNoPlainNameIsLeftOut) {
  LocalNotification odd = kReminder;
  // A name with path parts could point outside the icon folder, and an empty one names no file.
  // Both reminders are still scheduled, just without the icon option.
  odd.smallIcon = "../../etc/passwd";
  service.Schedule(odd);
  odd.smallIcon = "";
  service.Schedule(odd);
  for (const auto& run : Runs()) {
    for (const std::string& argument : run)
      EXPECT_THAT(argument, ::testing::Not(HasSubstr("--icon")));
  }
}

TEST_F(DesktopNotificationsTest, AFailedTimerIsLoggedWithWhatSystemdRunSaid) {
  programs.Add("systemd-run",
               "echo 'Running timer as unit' >&2; "
               "echo 'Failed to start transient timer unit: Unit already exists.' >&2; exit 1");
  // The caller still gets an id when the timer fails; the failure shows only in the log.
  EXPECT_EQ(service.Schedule(kReminder), 1);
  EXPECT_THAT(recorder.Lines(),
              ElementsAre("notification 1 in 1 h 30 min: \"Larkmoor\" \"Smile!\", icon heart "
                          "(0, 0, 0, 1): not scheduled, systemd-run ended with status 1: Failed "
                          "to start transient timer unit: Unit already exists."));
}

TEST_F(DesktopNotificationsTest, WithoutAUserBusOrSystemdRunALogLineIsAll) {
  {
    ::tessaro::testing::ScopedVariable noRuntime{"XDG_RUNTIME_DIR", std::nullopt};
    // The fixture has already unset the bus address, so with this variable gone too there is no
    // sign of a user bus and systemd-run is not tried.
    EXPECT_EQ(service.Schedule(kReminder), 1);
  }
  {
    ::tessaro::testing::ScopedVariable onlyBus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/x"};
    ::tessaro::testing::ScopedVariable noRuntime{"XDG_RUNTIME_DIR", std::nullopt};
    ::tessaro::testing::ScopedVariable noPrograms{"PATH", programs.folder() / "empty"};
    // The bus address alone is enough to pass the bus check, so this attempt gets as far as
    // starting the program and fails there. The id is 2 because the failed first attempt used up
    // 1.
    EXPECT_EQ(service.Schedule(kReminder), 2);
  }
  EXPECT_TRUE(Runs().empty());
  EXPECT_THAT(recorder.Lines(),
              ElementsAre("notification 1 in 1 h 30 min: \"Larkmoor\" \"Smile!\", icon heart "
                          "(0, 0, 0, 1): not scheduled, no user session bus (neither "
                          "XDG_RUNTIME_DIR nor DBUS_SESSION_BUS_ADDRESS is set)",
                          "notification 2 in 1 h 30 min: \"Larkmoor\" \"Smile!\", icon heart "
                          "(0, 0, 0, 1): not scheduled, could not start systemd-run: No such "
                          "file or directory"));
}

TEST(ChildProgram, KeepsWhatItSaysAndHowItEnded) {
  // `read x` needs input or the end of input before the shell can reach `exit 3`, so a child left
  // with an open but silent input would hang here. Both output streams land in one text, in the
  // order written.
  const ProgramRun run = RunProgram({"sh", "-c", "echo out; echo err >&2; read x; exit 3"});
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.output, "out\nerr\n");
  EXPECT_EQ(LastWords(run), "err");
  const ProgramRun killed = RunProgram({"sh", "-c", "kill -9 $$"});
  // A program ended by a signal has no exit status of its own, and -1 stands for that.
  EXPECT_EQ(killed.status, -1);
  const ProgramRun missing = RunProgram({"tessaro-no-such-program"});
  EXPECT_FALSE(missing.started);
  // With no output to quote, the last words are the program's name and the system's error text.
  EXPECT_EQ(LastWords(missing), "tessaro-no-such-program: No such file or directory");
}

}  // namespace
}  // namespace tessaro::engine

// Reminders from the built program: only a window meant for a person leaves them with the user's
// service manager (here a stand-in systemd-run first on the PATH); counted runs never do.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "picture_check.h"
#include "tessaro_process.h"
#include "tests/program_support/stand_in_program.h"

namespace tessaro::window_test {
namespace {

namespace fs = std::filesystem;

// A scene of one reminder, and a desktop with a user bus whose systemd-run is a stand-in.
class ReminderWindowTest : public ::testing::Test {
 protected:
  ReminderWindowTest() {
    programs.Add("systemd-run");
    fs::create_directories(scenes);
    std::ofstream(scenes / "Reminder.json")
        << R"({"objects": [{"name": "Reminder", "components": [{"type": "SetAndroidNotification"}]}]})";
  }

  std::vector<std::string> Arguments(std::vector<std::string> more) const {
    std::vector<std::string> arguments{"window", "--scenes", scenes.string(), "--scene",
                                       "Reminder"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }

  ::tessaro::testing::StandInPrograms programs;
  // Built from programs.folder(), so it has to stay declared after `programs`: members are
  // initialised in the order of their declaration.
  const fs::path scenes = programs.folder() / "scenes";
  ::tessaro::testing::ScopedVariable path{"PATH", programs.SearchPath()};
  ::tessaro::testing::ScopedVariable runtime{"XDG_RUNTIME_DIR", "/run/user/1000"};
};

TEST_F(ReminderWindowTest, CountedFramesOnlyLogTheReminder) {
  // No display is passed, so the program runs without DISPLAY and ends by itself after two frames.
  const Finished run = RunTessaro(Arguments({"--frames", "2"}));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.errors.find("notification 1 in "), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("scheduled as"), std::string::npos) << run.errors;
  EXPECT_TRUE(programs.Calls("systemd-run").empty());
}

TEST_F(ReminderWindowTest, AWindowForAPersonLeavesATimerShowingTheInstalledHeart) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (xvfb-run)";
  // The 60 second limit outlasts the 30 seconds of polling below, so a program that never calls
  // systemd-run is still ended by Terminate and not by the limit.
  TessaroProcess tessaro(Arguments({}), Temp("reminder_stderr.txt"), std::getenv("DISPLAY"), 60);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The call comes from another process at an unknown moment, so it is polled for. When the
  // deadline passes, the loop just ends and the check of calls.size() reports the failure.
  while (programs.Calls("systemd-run").empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // This run has no frame count to end it, so without the signal Wait would block until the time
  // limit.
  tessaro.Terminate();
  const Finished run = tessaro.Wait();
  EXPECT_EQ(run.status, 0) << run.errors;
  const auto calls = programs.Calls("systemd-run");
  ASSERT_EQ(calls.size(), 1u) << run.errors;
  const std::vector<std::string>& call = calls[0];
  const auto icon = std::find_if(call.begin(), call.end(), [](const std::string& word) {
    return word.starts_with("--icon=");
  });
  ASSERT_NE(icon, call.end());
  // "--icon=" is seven characters long, so what is left is the bare path.
  const fs::path heart = icon->substr(7);
  EXPECT_EQ(heart.filename(), "heart.png");
  // For a program at P/bin/tessaro the expected folder is P/share/tessaro, with one folder of any
  // name between it and heart.png.
  EXPECT_EQ(heart.parent_path().parent_path(),
            fs::path(TESSARO_PROGRAM).parent_path().parent_path() / "share" / "tessaro");
  EXPECT_TRUE(fs::is_regular_file(heart)) << heart;
  EXPECT_NE(run.errors.find("scheduled as the timer tessaro-reminder-"), std::string::npos)
      << run.errors;
}

}  // namespace
}  // namespace tessaro::window_test

/*
 * Runs SystemBrowser against a small shell script named xdg-open instead of a real browser. The
 * fixture makes a folder of its own the whole of PATH, so an opener is found there after
 * InstallOpener and not at all without it. The script leaves its arguments in a file, which
 * ReceivedArguments waits for and reads. The destructor puts PATH back and deletes the folder.
 */
#include "engine/platform/system_browser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/runtime/log_recorder.h"

namespace tessaro::engine {
namespace {

namespace fs = std::filesystem;

// Puts a stand-in xdg-open that writes its arguments, one per line, into a file, alone on PATH.
class StandInOpener : public testing::Test {
 protected:
  StandInOpener() {
    fs::create_directories(folder);
    const char* path = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    savedPath = path ? path : "";
    setenv("PATH", folder.c_str(), 1);
  }
  ~StandInOpener() override {
    setenv("PATH", savedPath.c_str(), 1);
    fs::remove_all(folder);
  }

  void InstallOpener() {
    const fs::path opener = folder / "xdg-open";
    // The script writes to args.part and then renames it, so a reader that finds args finds it
    // complete. Streaming a path adds quotes, which the shell needs if the folder's name has
    // spaces. The full path /bin/mv is needed because PATH holds nothing but this folder.
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                          << (folder / "args.part") << "\n/bin/mv " << (folder / "args.part") << ' '
                          << (folder / "args") << '\n';
    fs::permissions(opener, fs::perms::owner_all);
  }

  // The arguments the stand-in received, once it has written them.
  std::string ReceivedArguments() {
    // Waits at most 500 times 10 ms, about 5 seconds. If the file never appears, the read yields
    // an empty string and the caller's comparison fails.
    for (int attempt = 0; attempt < 500 && !fs::exists(folder / "args"); ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ostringstream text;
    text << std::ifstream(folder / "args").rdbuf();
    return text.str();
  }

  fs::path folder =
      fs::temp_directory_path() / ("tessaro-browser-" + std::to_string(::getpid()) + "-" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string savedPath;
  Log log{"browser-test", false};
  LogRecorder recorder{log};
};

TEST_F(StandInOpener, AddressIsTheOpenersOnlyArgument) {
  InstallOpener();
  SystemBrowser browser(log);
  EXPECT_TRUE(browser.Open("https://larkmoor.example/a?b=c#d"));
  EXPECT_EQ(ReceivedArguments(), "https://larkmoor.example/a?b=c#d\n");
}

TEST_F(StandInOpener, MissingOpenerIsLoggedAsAFailure) {
  SystemBrowser browser(log);
  EXPECT_FALSE(browser.Open("https://larkmoor.example"));
  EXPECT_THAT(recorder.Lines(),
              testing::ElementsAre(testing::StartsWith("could not start xdg-open")));
}

}  // namespace
}  // namespace tessaro::engine

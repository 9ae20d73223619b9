// Input the commands refuse, through the built program: one short error line and status 2.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_tessaro.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using testing::RunTessaro;

// Paths that cannot even be checked (a loop of symbolic links, a name longer than the system
// allows, a folder that may not be entered), wherever a command takes a path: "{}" stands for it.
struct PathUse {
  // Goes before the program, while `arguments` go after it. The placeholder may stand in either.
  std::string launcher;
  std::string arguments;
};
const PathUse kUses[] = {
    {"", "headless --scene Demo --scenes {}"},
    {"env TESSARO_SCENES={}", "headless --scene Demo"},
    {"env TESSARO_SCENES={}", ""},
    {"", "headless --scene Tessaro --script {}"},
    {"", "window --scene Demo --screenshot {}/picture.png"},
    {"", "play --screenshot {}/picture.png"},
};

// The search starts again from the beginning after each replacement, so `path` must not contain
// "{}" itself, or the loop would not end.
std::string WithPath(std::string text, const std::string& path) {
  for (std::size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}")) {
    text.replace(at, 2, path);
  }
  return text;
}

class UncheckablePathTest : public ::testing::Test {
 protected:
  // The inner folder has to exist before its parent loses all permissions, since an ordinary user
  // could not create it afterwards.
  UncheckablePathTest() {
    fs::create_directories(folder / "locked" / "sub");
    // A link may point at a name that does not exist yet, and a relative target is resolved from
    // the link's own folder. The second link closes the loop.
    fs::create_symlink("loop2", folder / "loop1");
    fs::create_symlink("loop1", folder / "loop2");
    ::chmod((folder / "locked").c_str(), 0);
  }
  // The permissions come back first, because remove_all has to enter the folder to delete what is
  // in it.
  ~UncheckablePathTest() override {
    ::chmod((folder / "locked").c_str(), 0700);
    fs::remove_all(folder);
  }

  // Every use of `path` (run after `launcher`) is refused with one line naming `reason`.
  void ExpectRefused(const std::string& path, const std::string& reason,
                     const std::string& launcher = "") {
    for (const PathUse& use : kUses) {
      const std::string arguments = WithPath(use.arguments, path);
      // The outer launcher comes first and starts the case's own one, as in "setpriv ... env
      // TESSARO_SCENES=... tessaro", so reduced rights carry over to the program.
      const testing::RunResult run =
          RunTessaro(arguments, "", launcher + " " + WithPath(use.launcher, path));
      const std::string shown = use.launcher + " tessaro " + use.arguments;
      EXPECT_EQ(run.status, 2) << shown << "\n" << run.err;
      EXPECT_EQ(run.err.rfind("error: ", 0), 0u) << shown << "\n" << run.err;
      EXPECT_NE(run.err.find(reason), std::string::npos) << shown << "\n" << run.err;
      // The first newline is also the last character, so there is exactly one line. Empty output
      // would pass here too, and the check for "error: " rules that out.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << "\n" << run.err;
      // Leaves no room for a 300-character name to appear twice in the line.
      EXPECT_LT(run.err.size(), 500u) << shown;
    }
  }

  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path folder =
      fs::path(::testing::TempDir()) / ("tessaro-paths-" + std::to_string(::getpid()));
  const std::string longName = std::string(300, 'n');
};

TEST_F(UncheckablePathTest, ALoopOfSymbolicLinks) {
  ExpectRefused((folder / "loop1").string(), "Too many levels of symbolic links");
}

TEST_F(UncheckablePathTest, ANameLongerThanTheSystemAllows) {
  ExpectRefused((folder / longName).string(), "File name too long");
  // Here the name of the scene is itself too long, rather than a folder on the way to it.
  const testing::RunResult scene = RunTessaro("headless --scene " + longName);
  EXPECT_EQ(scene.status, 2);
  EXPECT_NE(scene.err.find(": no such scene file (File name too long)\n"), std::string::npos)
      << scene.err;
  // In the shared cases the long name is a folder above picture.png. Here it is the picture's own
  // name, 304 bytes with its ending, which gets a message of its own.
  const testing::RunResult picture =
      RunTessaro("window --scene Demo --screenshot " + (folder / longName).string() + ".png");
  EXPECT_EQ(picture.status, 2);
  EXPECT_EQ(picture.err, "error: --screenshot: the file name is longer than 255 bytes\n");
}

TEST_F(UncheckablePathTest, AFolderThatMayNotBeEntered) {
  // Root enters every folder; without the capabilities that allow it, it is refused like others.
  const std::string launcher =
      ::geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search" : "";
  const std::string locked = (folder / "locked" / "sub").string();
  // Asks with the same launcher as the later runs, so the answer holds for the rights the program
  // will have.
  const auto stats = [&launcher](const std::string& path) {
    return std::system((launcher + " stat " + path + " >/dev/null 2>&1").c_str()) == 0;
  };
  // The first check fails where the launcher itself cannot run, the second where the locked folder
  // can be entered all the same. Either way the refusal cannot be tested.
  if (!stats(folder.string()) || stats(locked)) {
    GTEST_SKIP() << "a folder that may not be entered cannot be made here";
  }
  ExpectRefused(locked, "Permission denied", launcher);
}

// Records and scripts are read up to 1 MiB, so an endless file is refused at once.
TEST(RefusedInput, RecordsAndScriptsLongerThanAMebibyte) {
  // 1048576 is 1 << 20. The script case below cuts this to its first 25 characters, which drops
  // the newline so that a bracket can follow.
  const std::string tooLong = "longer than 1048576 bytes\n";
  const struct {
    std::string arguments;
    std::string input;
    std::string error;
  } cases[] = {
      {"moves --file /dev/zero", "", "error: cannot read record file \"/dev/zero\": " + tooLong},
      {"moves -", std::string((1 << 20) + 1, ' '),
       "error: cannot read the record from standard input: " + tooLong},
      {"headless --scene Tessaro --script /dev/zero", "",
       "error: \"/dev/zero\": the script cannot be read (" + tooLong.substr(0, 25) + ")\n"},
  };
  for (const auto& each : cases) {
    const testing::RunResult run = RunTessaro(each.arguments, each.input);
    EXPECT_EQ(run.status, 2) << each.arguments;
    EXPECT_EQ(run.err, each.error) << each.arguments;
  }
  // The spaces and the two characters of "d6" make exactly 1 << 20 bytes: the limit itself is
  // still accepted, and one byte more is refused above.
  const testing::RunResult longest = RunTessaro("moves -", std::string((1 << 20) - 2, ' ') + "d6");
  EXPECT_EQ(longest.status, 0) << longest.err;
}

// Scene files: the line names the file and, where it can, the place in it.
TEST(RefusedSceneFile, NamesTheFileAndThePlace) {
  const fs::path folder =
      fs::path(::testing::TempDir()) / ("tessaro-refused-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // 1e400 is beyond the range of a double, and column 59 is where its last digit stands. The
  // include is placed by its path within the JSON instead, and its expected text stops early
  // because only the start is compared.
  const struct {
    std::string name;
    std::string text;
    std::string error;
  } cases[] = {
      {"Overflow", R"({"objects": [{"name": "A", "transform": {"position": [1e400, 0, 0]}}]})",
       "Overflow.json:1:59: number overflow parsing '1e400'\n"},
      {"LongInclude", R"({"objects": [{"include": ")" + std::string(300, 'n') + R"(.json"}]})",
       "LongInclude.json:/objects/0/include: include \"nnnnnnnn"},
  };
  for (const auto& each : cases) {
    std::ofstream(folder / (each.name + ".json")) << each.text;
    const testing::RunResult run =
        RunTessaro("headless --scene " + each.name + " --scenes " + folder.string());
    EXPECT_EQ(run.status, 2) << each.name;
    // Each expected error begins with the file's name, so joining it to the folder gives the full
    // path the program prints.
    EXPECT_EQ(run.err.rfind("error: " + (folder / each.error).string(), 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tessaro

/*
 * Checks the search for a program along a PATH-like string, and that SdlBrowser refuses and logs
 * when no opener is found. Both tests use a small folder tree holding two files of the same name,
 * of which one is executable.
 */
#include "engine/window/sdl_browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "engine/runtime/log_recorder.h"

namespace tessaro::engine {
namespace {

class SdlBrowserTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(tools / "bin");
    std::filesystem::create_directories(tools / "other");
    MakeFile(tools / "bin" / "opener", 0755);
    MakeFile(tools / "other" / "opener", 0644);
  }

  static void MakeFile(const std::filesystem::path& file, mode_t mode) {
    std::ofstream(file) << "#!/bin/sh\n";
    // An explicit chmod sets the exact mode, whatever the process's umask took away when the file
    // was created.
    chmod(file.c_str(), mode);
  }

  std::filesystem::path tools = std::filesystem::path(testing::TempDir()) / "browser_test";
};

TEST_F(SdlBrowserTest, FindsOnlyExecutableProgramsOnThePath) {
  const std::string other = (tools / "other").string();
  const std::string bin = (tools / "bin").string();
  // The search must pass over the non-executable namesake in the first folder and the empty entry
  // between the two colons before it reaches bin.
  EXPECT_EQ(FindProgram("opener", other + "::" + bin), tools / "bin" / "opener");
  EXPECT_FALSE(FindProgram("opener", other));
  EXPECT_FALSE(FindProgram("opener", ""));
  EXPECT_FALSE(FindProgram("bin", tools.string()));  // a folder is no program
}

// SDL reports success even when nothing can open the address, so the browser checks first.
TEST_F(SdlBrowserTest, WithoutAnOpenerTheAddressIsNotOpenedAndThatIsSaid) {
  const std::string savedPath = std::getenv("PATH");
  setenv("PATH", (tools / "other").c_str(), 1);
  Log log("browser-test", false);
  LogRecorder lines(log);
  SdlBrowser browser(log);
  const bool opened = browser.Open("https://example.org/");
  // PATH is put back before the checks, so a failing assertion cannot leave it changed for later
  // tests.
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_FALSE(opened);
  ASSERT_EQ(lines.Lines().size(), 1u);
  EXPECT_NE(lines.Lines()[0].find("xdg-open"), std::string::npos) << lines.Lines()[0];
}

}  // namespace
}  // namespace tessaro::engine

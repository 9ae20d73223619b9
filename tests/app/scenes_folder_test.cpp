// Where the built program finds its scenes: from its own path, whatever the working folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run_tessaro.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

class ScenesFolderTest : public ::testing::Test {
 protected:
  // Only bin is made, with no share folder beside it, so a program that looks from here finds no
  // scenes.
  ScenesFolderTest() { fs::create_directories(folder / "bin"); }
  ~ScenesFolderTest() override { fs::remove_all(folder); }

  // Runs `program` from the root folder, with no TESSARO_SCENES.
  static testing::RunResult RunAs(const fs::path& program) {
    // The launcher is pasted into a shell command, which is why it can hold a cd.
    return testing::RunProgramAt(program.string(), "headless --scene Demo --frames 1", "",
                                 "cd / && env -u TESSARO_SCENES");
  }

  const fs::path folder =
      fs::path(::testing::TempDir()) / ("scenes_folder_" + std::to_string(::getpid()));
};

TEST_F(ScenesFolderTest, TheProgramFindsShareTessaroBesideItsOwnFolder) {
  const testing::RunResult run = RunAs(TESSARO_BINARY);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "scene \"Demo\": 1 frames, 0.017 s\n");

  // Nothing lies beside the link, so this run succeeds only if the program follows the link to its
  // real place before it looks for scenes.
  fs::create_symlink(TESSARO_BINARY, folder / "bin" / "tessaro");
  EXPECT_EQ(RunAs(folder / "bin" / "tessaro").status, 0) << "a link leads to the program's folder";
}

TEST_F(ScenesFolderTest, AProgramMovedAwayFromItsFilesSaysWhereItLooked) {
  // A copy, unlike a link, has no way back to the original, so the search ends at the share folder
  // next to this bin.
  fs::copy_file(TESSARO_BINARY, folder / "bin" / "tessaro");
  const testing::RunResult run = RunAs(folder / "bin" / "tessaro");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "error: " + (folder / "share" / "tessaro" / "scenes").string() +
                         ": no scenes folder (No such file or directory)\n");
}

}  // namespace
}  // namespace tessaro

// Saved records: a new file each time, never one written over, and a folder that cannot be made.
#include "match/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessaro {
namespace {

// Gives the whole text of the file, or an empty string when it cannot be opened, so a missing
// record shows up as a failed comparison.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RecordFile, EachSaveMakesANewFileNamedByItsTimeAndLeavesTheOthers) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "record_file_test" / "records";
  // Records left by an earlier run would take the plain name and push the first save on to a
  // suffix. With the parent gone too, the first save has to make both folder levels.
  std::filesystem::remove_all(folder.parent_path());
  const std::time_t when = 1766620800;  // one second for all three
  const SavedRecord first = SaveRecordFile(folder, "d6 d2", when);
  const SavedRecord second = SaveRecordFile(folder, "f4", when);
  const SavedRecord third = SaveRecordFile(folder, "", when);
  ASSERT_TRUE(first.ok() && second.ok() && third.ok()) << first.problem << second.problem;
  EXPECT_TRUE(first.file.filename().string().starts_with("tessaro-20"));
  // Cuts the four characters of ".txt" before adding the suffix: X.txt is followed by X-2.txt.
  EXPECT_EQ(second.file.string(), first.file.string().substr(0, first.file.string().size() - 4) +
                                      "-2.txt");
  EXPECT_NE(third.file, second.file);
  EXPECT_EQ(Read(first.file), "d6 d2\n");
  EXPECT_EQ(Read(second.file), "f4\n");
}

TEST(RecordFile, AFolderThatCannotBeMadeIsNamedInTheProblem) {
  const std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / "record_file_test_plain_file";
  // A plain file now stands where a parent folder is needed. The temporary stream closes at the
  // end of this statement, so the file is complete before the save.
  std::ofstream(file) << "not a folder";
  const SavedRecord saved = SaveRecordFile(file / "records", "d6", 0);
  EXPECT_FALSE(saved.ok());
  EXPECT_NE(saved.problem.find("cannot make the folder " + (file / "records").string()),
            std::string::npos)
      << saved.problem;
}

}  // namespace
}  // namespace tessaro

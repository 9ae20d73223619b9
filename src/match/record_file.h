#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace tessaro {

// Writes a record into `folder` (made if missing) as tessaro-<date>-<time>.txt of the local time
// `when`, with -2, -3 ... after the name when that file is there already: an existing file is
// never written over. The file's path, or what went wrong.
struct SavedRecord {
  std::filesystem::path file;
  std::string problem;
  bool ok() const { return problem.empty(); }
};
SavedRecord SaveRecordFile(const std::filesystem::path& folder, const std::string& record,
                           std::time_t when);

}  // namespace tessaro

/*
 * Stores text under a time-based name, trying numbered names until one is free. Creating and
 * claiming a name are one step, so two writers cannot pick the same file. Failures come back as
 * text in the result and nothing is thrown for a failed open or write.
 */
#include "match/record_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace tessaro {

namespace {

constexpr int kMostNames = 1000;

std::string BaseName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  // The stamp takes 17 characters and a terminator, well within the buffer.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  return std::string("tessaro-") + stamp;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

SavedRecord SaveRecordFile(const std::filesystem::path& folder, const std::string& record,
                           std::time_t when) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return {{}, "cannot make the folder " + folder.string() + " (" + error.message() + ")"};
  const std::string base = BaseName(when);
  for (int number = 1; number <= kMostNames; ++number) {
    const std::filesystem::path file =
        folder / (base + (number == 1 ? "" : "-" + std::to_string(number)) + ".txt");
    // "x": the file is made anew, or the open fails because it is there.
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wx"));
    if (!out) {
      // Only a taken name is worth another number; other errors, such as a denied folder, would
      // repeat for each name.
      if (errno == EEXIST) continue;
      return {{}, "cannot write " + file.string() + " (" + std::strerror(errno) + ")"};
    }
    const std::string text = record + "\n";
    const bool written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
    // Closing flushes buffered text and can fail by itself, so it runs even after a short write.
    // Releasing first keeps the deleter from closing twice.
    if (std::fclose(out.release()) != 0 || !written) {
      return {{}, "cannot write " + file.string() + " (" + std::strerror(errno) + ")"};
    }
    return {file, {}};
  }
  return {{}, "too many records named " + base + " in " + folder.string()};
}

}  // namespace tessaro

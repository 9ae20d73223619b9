/*
 * Computes the endgame tables and saves them at the path TablesFile() gives. The path and its
 * folder are settled before the build, so an unusable place is reported before any computing is
 * done. The early returns go through TellError with kBadInput; success prints size and time on
 * stdout.
 */
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "ai/endgame_tables.h"
#include "app/commands.h"
#include "app/game_series.h"
#include "core/command_status.h"
#include "core/quoted.h"

namespace tessaro::app {
namespace {

std::string Shown(const std::filesystem::path& path) {
  return Quoted(path.string(), kShownPathLength);
}

}  // namespace

int RunTablesBuild(const TablesOptions& options) {
  if (options.jobs < 0) return TellError("--jobs must not be negative", kBadInput);
  const std::optional<std::filesystem::path> file = TablesFile();
  if (!file) {
    return TellError("no data folder: neither XDG_DATA_HOME nor HOME names an absolute path",
                     kBadInput);
  }
  // A folder that already exists leaves `error` clear, so a repeated build passes here.
  std::error_code error;
  std::filesystem::create_directories(file->parent_path(), error);
  if (error) {
    return TellError("cannot make folder " + Shown(file->parent_path()) + " (" + error.message() +
                         ")",
                     kBadInput);
  }
  const bool terminal = isatty(STDERR_FILENO) == 1;
  const auto started = std::chrono::steady_clock::now();
  const EndgameTables tables = EndgameTables::Build(
      static_cast<int>(SeriesThreads(options.jobs, 1 << 20)), EndgameTables::kMostStones,
      [terminal](const std::string& pass) {
        // The carriage return rewrites the same line, and the ten blanks cover what a longer
        // earlier text left behind.
        if (terminal) std::cerr << "\r" << pass << "          " << std::flush;
      });
  if (terminal) std::cerr << "\n";
  // Written beside the tables and renamed over them, so that a half-written file never lies there.
  std::filesystem::path written = *file;
  // += appends to the name itself, where / would make a child path; the file stays in the same
  // folder and so on the same file system, which rename needs.
  written += ".part";
  if (!tables.Write(written)) {
    return TellError("cannot write " + Shown(written), kBadInput);
  }
  std::filesystem::rename(written, *file, error);
  if (error) {
    return TellError("cannot put the tables at " + Shown(*file) + " (" + error.message() + ")",
                     kBadInput);
  }
  // Read after the rename, so the time covers building, writing and renaming.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "endgame tables written to " << Shown(*file) << " ("
            << Fixed(std::filesystem::file_size(*file, error) / 1e6, 1) << " MB in "
            << Fixed(seconds, 0) << " s)\n";
  return 0;
}

}  // namespace tessaro::app

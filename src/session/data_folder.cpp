/*
 * Locates the program's files relative to its own executable, which Linux exposes as a link under
 * /proc, so the working directory does not matter. The scenes folder can be overridden; the icons
 * folder cannot.
 */
#include "session/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace tessaro::app {

std::filesystem::path DataFolder() {
  std::error_code unreadable;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unreadable);
  if (unreadable) return {};
  // Two parents drop the file name and its folder: /opt/t/bin/tessaro gives /opt/t/share/tessaro.
  return (program.parent_path().parent_path() / "share" / "tessaro").lexically_normal();
}

std::filesystem::path ScenesFolder(const std::string& chosen) {
  if (!chosen.empty()) return chosen;
  // A variable that is set but empty counts as not set.
  if (const char* fromEnvironment = std::getenv("TESSARO_SCENES");
      fromEnvironment != nullptr && *fromEnvironment != '\0') {
    return fromEnvironment;
  }
  return DataFolder() / "scenes";
}

std::filesystem::path IconsFolder() {
  return DataFolder() / "icons";
}

}  // namespace tessaro::app

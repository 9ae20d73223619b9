/*
 * Derives the data and records folders from environment variables, with HOME as the fallback; no
 * folder is created here.
 */
#include "core/user_folders.h"

#include <cstdlib>
#include <system_error>

namespace tessaro {

namespace {

// An environment variable that names an absolute path.
std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  // Unset, empty and relative values all count as absent, so XDG_DATA_HOME=data makes
  // UserDataFolder move on to HOME.
  if (value == nullptr || *value != '/') return std::nullopt;
  return std::filesystem::path(value);
}

bool IsFolder(const std::filesystem::path& path) {
  std::error_code unchecked;
  // This overload reports through the error code instead of throwing; a path that cannot be
  // examined counts as no folder.
  return std::filesystem::is_directory(path, unchecked);
}

}  // namespace

std::optional<std::filesystem::path> UserDataFolder() {
  if (std::optional<std::filesystem::path> data = AbsoluteVariable("XDG_DATA_HOME")) {
    return *data / "tessaro";
  }
  if (std::optional<std::filesystem::path> home = AbsoluteVariable("HOME")) {
    return *home / ".local" / "share" / "tessaro";
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> RecordsFolder() {
  std::optional<std::filesystem::path> documents = AbsoluteVariable("XDG_DOCUMENTS_DIR");
  if (!documents) {
    if (std::optional<std::filesystem::path> home = AbsoluteVariable("HOME")) {
      documents = *home / "Documents";
    }
  }
  // When XDG_DOCUMENTS_DIR is absolute but no folder, ~/Documents is not tried.
  if (documents && IsFolder(*documents)) return documents;
  return UserDataFolder();
}

}  // namespace tessaro

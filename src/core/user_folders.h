#pragma once

#include <filesystem>
#include <optional>

namespace tessaro {

// The game's folder among the user's data: $XDG_DATA_HOME/tessaro, else ~/.local/share/tessaro;
// nothing when neither XDG_DATA_HOME nor HOME names an absolute path. It may not exist yet.
std::optional<std::filesystem::path> UserDataFolder();

// Where saved records go: $XDG_DOCUMENTS_DIR, else ~/Documents, when that folder exists; else
// the game's data folder.
std::optional<std::filesystem::path> RecordsFolder();

}  // namespace tessaro

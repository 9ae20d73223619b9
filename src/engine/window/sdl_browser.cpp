/*
 * Opens a web address through SDL once FindProgram has found the opener on the PATH. Either
 * failure is logged and returned as false; true means only that SDL accepted the request.
 */
#include "engine/window/sdl_browser.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace tessaro::engine {

SdlBrowser::SdlBrowser(Log& log) : log_(log) {}

bool SdlBrowser::Open(const std::string& address) {
  const char* path = std::getenv("PATH");
  if (!FindProgram(kWebAddressOpener, path != nullptr ? path : "")) {
    log_.Error(std::string("cannot open web addresses: ") + kWebAddressOpener +
               " is not installed");
    return false;
  }
  if (SDL_OpenURL(address.c_str()) != 0) {
    log_.Error(std::string("cannot open the web address: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> FindProgram(const std::string& program,
                                                 const std::string& searchPath) {
  std::istringstream folders(searchPath);
  for (std::string folder; std::getline(folders, folder, ':');) {
    // An empty PATH entry traditionally means the current folder; here it is passed over.
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    // Folders usually carry the execute permission too, so access alone would accept a folder of
    // that name.
    if (access(candidate.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace tessaro::engine

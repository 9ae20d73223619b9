#pragma once

#include <filesystem>
#include <string>

namespace tessaro::app {

// The program's own files, found from where the program is: <its folder>/../share/tessaro. An
// installed tessaro is <prefix>/bin/tessaro beside <prefix>/share/tessaro; a build folder has the
// same shape (bin/tessaro, and share/tessaro whose scenes and icons are links into the source
// tree), so both find their files the same way. Empty when the program's path cannot be read.
std::filesystem::path DataFolder();

// The folder scenes are loaded from: `chosen` when given, else the TESSARO_SCENES environment
// variable, else <data>/scenes.
std::filesystem::path ScenesFolder(const std::string& chosen);

// The icons that notifications show: <data>/icons.
std::filesystem::path IconsFolder();

}  // namespace tessaro::app

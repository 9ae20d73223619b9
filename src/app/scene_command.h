#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessaro::app {

// What the commands that run scenes check alike.

// What is wrong with a count of frames and their length in seconds, or an empty text.
std::string FramesProblem(int frames, float dt);

// The scenes folder chosen on the command line (see ScenesFolder); nothing, once its error line
// is written, when there is no such folder.
std::optional<std::filesystem::path> ChosenScenesFolder(const std::string& chosen);

}  // namespace tessaro::app

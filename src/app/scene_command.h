#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/commands.h"
#include "session/sides.h"

namespace tessaro::app {

// What the commands that run scenes check alike.

// What is wrong with a count of frames and their length in seconds, or an empty text.
std::string FramesProblem(int frames, float dt);

// The scenes folder chosen on the command line (see ScenesFolder); nothing, once its error line
// is written, when there is no such folder.
std::optional<std::filesystem::path> ChosenScenesFolder(const std::string& chosen);

// The sides of the command line's choices (checked by the command line already).
Sides SidesOf(const MatchChoices& choices);
// Whether the command line chose anything of the match.
bool ChoosesAny(const MatchChoices& choices);

}  // namespace tessaro::app

#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tessaro::app {

// The exit statuses of the commands besides 0 (success).
inline constexpr int kFailed = 1;    // a check that failed, or a run that broke off
inline constexpr int kBadInput = 2;  // options, files or a display that cannot be used

// The deepest search (think, selfplay) or count (perft) the commands take. A search of depth 10
// already runs for minutes; the bound keeps the recursion of a mistyped depth off the stack's end.
inline constexpr int kDeepest = 20;

// What is wrong with a depth of `least` to kDeepest given as `option`, or an empty text:
// "--depth must be from 1 to 20, not 100000".
std::string DepthProblem(std::string_view option, int depth, int least);

// Writes the command's one "error: ..." line on stderr and returns `status`.
int TellError(std::string_view problem, int status);

// The error line of a scene whose frames threw `error`; returns kFailed.
int TellSceneStopped(std::string_view scene, const std::exception& error);

}  // namespace tessaro::app

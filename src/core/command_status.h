#pragma once

#include <exception>
#include <string_view>

namespace tessaro {

// The exit statuses of the commands besides 0 (success).
inline constexpr int kFailed = 1;    // a check that failed, or a run that broke off
inline constexpr int kBadInput = 2;  // options, files or a display that cannot be used

// Writes the command's one "error: ..." line on stderr and returns `status`.
int TellError(std::string_view problem, int status);

// The error line of a scene whose frames threw `error`; returns kFailed.
int TellSceneStopped(std::string_view scene, const std::exception& error);

}  // namespace tessaro

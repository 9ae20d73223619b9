/*
 * Writes error lines to stderr and hands back an exit status, so that a command can report and
 * return in one statement.
 */
#include "core/command_status.h"

#include <iostream>

#include "core/quoted.h"

namespace tessaro {

int TellError(std::string_view problem, int status) {
  std::cerr << "error: " << problem << "\n";
  return status;
}

int TellSceneStopped(std::string_view scene, const std::exception& error) {
  std::cerr << "error: scene " << Quoted(scene) << " stopped: "
            << Escaped(error.what(), kShownPathLength) << "\n";
  return kFailed;
}

}  // namespace tessaro

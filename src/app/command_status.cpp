/*
 * Checks a depth against its bounds and writes the commands' error lines. TellError prints its
 * text as given and hands the status back, while TellSceneStopped passes the scene's name through
 * Quoted and the exception's text through Escaped.
 */
#include "app/command_status.h"

#include <iostream>

#include "core/quoted.h"

namespace tessaro::app {

std::string DepthProblem(std::string_view option, int depth, int least) {
  if (depth >= least && depth <= kDeepest) return {};
  return std::string(option) + " must be from " + std::to_string(least) + " to " +
         std::to_string(kDeepest) + ", not " + std::to_string(depth);
}

int TellError(std::string_view problem, int status) {
  std::cerr << "error: " << problem << "\n";
  return status;
}

int TellSceneStopped(std::string_view scene, const std::exception& error) {
  std::cerr << "error: scene " << Quoted(scene) << " stopped: "
            << Escaped(error.what(), kShownPathLength) << "\n";
  return kFailed;
}

}  // namespace tessaro::app

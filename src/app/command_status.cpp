#include "app/command_status.h"

#include <iostream>

namespace tessaro::app {

int TellError(std::string_view problem, int status) {
  std::cerr << "error: " << problem << "\n";
  return status;
}

int TellSceneStopped(std::string_view scene, const std::exception& error) {
  std::cerr << "error: scene \"" << scene << "\" stopped: " << error.what() << "\n";
  return kFailed;
}

}  // namespace tessaro::app

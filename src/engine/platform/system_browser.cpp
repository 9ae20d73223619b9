/*
 * Starts the opener program for an address and remembers its process id. Each Open first collects
 * openers that have ended.
 */
#include "engine/platform/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace tessaro::engine {

SystemBrowser::SystemBrowser(Log& log) : log_(log) {}

bool SystemBrowser::Open(const std::string& address) {
  ReapFinished();
  std::string program = kWebAddressOpener;
  // Copied because argv needs writable character pointers.
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int failure = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (failure != 0) {
    log_.Error(std::string("could not start ") + kWebAddressOpener + ": " + std::strerror(failure));
    return false;
  }
  running_.push_back(pid);
  return true;
}

void SystemBrowser::ReapFinished() {
  // waitpid gives 0 while the opener still runs; a finished or unknown process is dropped.
  std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace tessaro::engine

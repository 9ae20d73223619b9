#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/browser.h"
#include "engine/runtime/log.h"

namespace tessaro::engine {

// The desktop's browser, reached through xdg-open. The opener is started directly, without a
// shell, with the address as its one argument; it is not waited for.
class SystemBrowser : public Browser {
 public:
  explicit SystemBrowser(Log& log = Log::Shared());

  bool Open(const std::string& address) override;

 private:
  // Collects openers that have finished, so they do not linger as zombies.
  void ReapFinished();

  Log& log_;
  std::vector<pid_t> running_;
};

}  // namespace tessaro::engine

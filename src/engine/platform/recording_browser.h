#pragma once

#include <string>
#include <vector>

#include "engine/platform/browser.h"

namespace tessaro::engine {

// A browser for tests and headless runs: it keeps the addresses it was asked to open.
class RecordingBrowser : public Browser {
 public:
  bool Open(const std::string& address) override {
    opened.push_back(address);
    return true;
  }

  std::vector<std::string> opened;
};

}  // namespace tessaro::engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/browser.h"
#include "engine/runtime/log.h"

namespace tessaro::engine {

// The desktop's browser, reached through SDL (which starts xdg-open without a shell). SDL cannot
// tell whether the opener started, so the opener is looked for on the PATH first and a missing
// one is reported as a failure.
class SdlBrowser : public Browser {
 public:
  explicit SdlBrowser(Log& log = Log::Shared());

  bool Open(const std::string& address) override;

 private:
  Log& log_;
};

// The executable file `program` in the folders of `searchPath` (as in PATH), if any.
std::optional<std::filesystem::path> FindProgram(const std::string& program,
                                                 const std::string& searchPath);

}  // namespace tessaro::engine

#pragma once

#include <string>

namespace tessaro::engine {

// The desktop's program that hands a web address to the user's browser.
inline constexpr const char* kWebAddressOpener = "xdg-open";

// Opens a web address that has already been checked. Returns false when it could not be handed on.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual bool Open(const std::string& address) = 0;
};

}  // namespace tessaro::engine

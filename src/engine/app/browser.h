#pragma once

#include <string>

namespace tessaro::engine {

// Opens a web address that has already been checked. Returns false when it could not be handed on.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual bool Open(const std::string& address) = 0;
};

}  // namespace tessaro::engine

#pragma once

#include <string>

namespace tessaro::people {

// One file the generator makes: its path below the scenes folder and its bytes.
struct OutputFile {
  std::string path;
  std::string bytes;
};

}  // namespace tessaro::people

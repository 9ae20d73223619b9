#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tessaro::app {

// The text of a file a command reads (a record, a script); "-" is standard input. Nothing when
// it cannot be read, and then `problem` says why ("No such file or directory").
std::optional<std::string> ReadInputFile(const std::string& file, std::string& problem);

}  // namespace tessaro::app

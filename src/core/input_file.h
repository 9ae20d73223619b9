#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tessaro {

// Records and scripts are short; anything longer (such as /dev/zero) is refused rather than read
// into memory without end.
inline constexpr std::size_t kLongestInputFile = 1 << 20;

// The text of a file a command reads (a record, a script); "-" is standard input. Nothing when
// it cannot be read or is longer than kLongestInputFile, and then `problem` says why ("No such
// file or directory").
std::optional<std::string> ReadInputFile(const std::string& file, std::string& problem);

}  // namespace tessaro

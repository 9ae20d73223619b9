#include "core/input_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace tessaro {

namespace {

// The whole of a stream, or nothing when reading fails (a folder, an I/O error) or finds more
// than kLongestInputFile bytes.
std::optional<std::string> ReadAll(std::FILE* in, std::string& problem) {
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
    text.append(buffer, got);
    if (text.size() > kLongestInputFile) {
      problem = "longer than " + std::to_string(kLongestInputFile) + " bytes";
      return std::nullopt;
    }
  }
  if (!std::ferror(in)) return text;
  problem = std::strerror(errno);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadInputFile(const std::string& file, std::string& problem) {
  if (file == "-") return ReadAll(stdin, problem);
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) {
    problem = std::strerror(errno);
    return std::nullopt;
  }
  std::optional<std::string> text = ReadAll(in, problem);
  std::fclose(in);
  return text;
}

}  // namespace tessaro

#include "app/record_source.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "rules/notation.h"

namespace tessaro::app {

namespace {

std::optional<std::string> ReadAll(std::istream& in) {
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

std::optional<std::string> ReadRecordFile(const std::string& file) {
  if (file == "-") {
    if (auto text = ReadAll(std::cin)) return text;
    std::cerr << "error: cannot read the record from standard input\n";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (in) {
    if (auto text = ReadAll(in)) return text;
  }
  std::cerr << "error: cannot read record file \"" << file << "\": " << std::strerror(errno)
            << "\n";
  return std::nullopt;
}

// One argument may hold several tokens ("d6 d5"), so the arguments are split again.
std::string JoinArguments(const std::vector<std::string>& moves) {
  std::string text;
  for (const std::string& move : moves) text += move + " ";
  return text;
}

}  // namespace

bool LoadRecord(const RecordSource& source, MillsField& field) {
  RecordResult result;
  if (source.file.empty()) {
    result = ApplyRecord(field, JoinArguments(source.moves));
  } else if (!source.moves.empty()) {
    std::cerr << "error: give the moves on the command line or with --file, not both\n";
    return false;
  } else if (std::optional<std::string> text = ReadRecordFile(source.file)) {
    result = ApplyRecord(field, *text);
  } else {
    return false;
  }
  if (!result.ok()) std::cerr << "error: " << result.error << "\n";
  return result.ok();
}

}  // namespace tessaro::app

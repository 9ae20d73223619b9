#include "app/record_source.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/quoted.h"
#include "rules/notation.h"

namespace tessaro::app {

namespace {

// The whole of a stream, or nothing when reading fails (a directory, an I/O error).
std::optional<std::string> ReadAll(std::FILE* in) {
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
  if (std::ferror(in)) return std::nullopt;
  return text;
}

std::optional<std::string> ReadRecordFile(const std::string& file) {
  if (file == "-") {
    if (auto text = ReadAll(stdin)) return text;
    std::cerr << "error: cannot read the record from standard input: " << std::strerror(errno)
              << "\n";
    return std::nullopt;
  }
  std::optional<std::string> text;
  if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
    text = ReadAll(in);
    const int readError = errno;
    std::fclose(in);
    errno = readError;
  }
  if (!text) {
    std::cerr << "error: cannot read record file " << Quoted(file, kShownPathLength) << ": "
              << std::strerror(errno) << "\n";
  }
  return text;
}

// One argument may hold several tokens ("d6 d5"), so the arguments are split again.
std::string JoinArguments(const std::vector<std::string>& moves) {
  std::string text;
  for (const std::string& move : moves) text += move + " ";
  return text;
}

}  // namespace

bool LoadRecord(const RecordSource& source, MillsField& field) {
  if (source.file.empty() && source.moves == std::vector<std::string>{"-"}) {
    return LoadRecord(RecordSource{{}, "-"}, field);
  }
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

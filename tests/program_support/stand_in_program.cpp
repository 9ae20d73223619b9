/*
 * Writes small shell scripts that pose as real programs, and reads back the arguments they were
 * called with. Add creates a script, the script stores one file per call in a folder beside it,
 * and Calls parses those files. Environment variables can be swapped for a scope, for instance to
 * put the folder on the PATH.
 */
#include "tests/program_support/stand_in_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tessaro::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

StandInPrograms::StandInPrograms() {
  static int made = 0;
  // The process id separates test processes running side by side, and the counter separates
  // objects within one. Leftovers under a reused id are cleared first.
  folder_ = fs::path(::testing::TempDir()) /
            ("stand_ins_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
  fs::remove_all(folder_);
  fs::create_directories(folder_);
}

StandInPrograms::~StandInPrograms() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void StandInPrograms::Add(const std::string& name, const std::string& then) {
  const fs::path program = folder_ / name;
  const std::string calls = (folder_ / (name + ".calls")).string();
  // Call files are numbered from 1000 so that sorting by name keeps call order: 1002 precedes
  // 1010, while plain 10 would precede 2. Each argument ends in a NUL, so spaces and newlines
  // survive.
  std::ofstream(program) << "#!/bin/sh\n"
                         << "mkdir -p '" << calls << "'\n"
                         << "n=$(ls '" << calls << "' | wc -l)\n"
                         << "printf '%s\\0' \"$@\" > '" << calls << "'/$((n + 1000))\n"
                         << then << "\n";
  fs::permissions(program, fs::perms::owner_all);
}

std::vector<std::vector<std::string>> StandInPrograms::Calls(const std::string& name) const {
  std::vector<std::vector<std::string>> calls;
  const fs::path folder = folder_ / (name + ".calls");
  if (!fs::is_directory(folder)) return calls;
  std::vector<fs::path> files(fs::directory_iterator(folder), fs::directory_iterator{});
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string text = ReadAll(file);
    std::vector<std::string>& arguments = calls.emplace_back();
    // Each NUL closes one argument, so "a", NUL, NUL yields "a" and an empty argument.
    for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos;
         start = end + 1) {
      arguments.push_back(text.substr(start, end - start));
    }
  }
  return calls;
}

std::string StandInPrograms::SearchPath() const {
  const char* path = std::getenv("PATH");
  return folder_.string() + ":" + (path != nullptr ? path : "/usr/bin:/bin");
}

ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  // The old value is copied before the change, since setenv may invalidate the pointer. A variable
  // that was absent leaves was_ empty and is unset again at the end.
  if (const char* old = std::getenv(name_.c_str())) was_ = old;
  if (value) {
    ::setenv(name_.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

ScopedVariable::~ScopedVariable() {
  if (was_) {
    ::setenv(name_.c_str(), was_->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

}  // namespace tessaro::testing

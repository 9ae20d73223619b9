#pragma once

#include <string>
#include <vector>

namespace tessaro::engine {

// How a program run to its end went.
struct ProgramRun {
  bool started = false;  // false: it could not be started at all, `problem` says why
  int status = -1;       // its exit status; -1 when a signal ended it
  std::string output;    // what it wrote on standard output and standard error, in order
  std::string problem;
};

// Runs arguments[0], found on the PATH, with `arguments` as its argument vector: no shell is
// involved, so no argument is ever read as more than one. Its standard input is empty; what it
// writes is kept (its first 64 KiB). Waits for it to end.
ProgramRun RunProgram(const std::vector<std::string>& arguments);

// The last line `run` wrote that is not empty (a program's complaint), or its problem when it
// did not start.
std::string LastWords(const ProgramRun& run);

}  // namespace tessaro::engine

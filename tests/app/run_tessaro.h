#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tessaro::testing {

// What one run of the built program gave back.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs `program` with the arguments (a shell command line written by the test) and the given
// standard input; `launcher` (such as "env NAME=value") comes before the program.
inline RunResult RunProgramAt(const std::string& program, const std::string& arguments,
                              const std::string& input = "", const std::string& launcher = "") {
  const std::string base = ::testing::TempDir() + "tessaro_run_" + std::to_string(getpid());
  {
    std::ofstream in(base + ".in", std::ios::binary);
    in << input;
  }
  const std::string command = launcher + " " + program + " " + arguments + " <" + base + ".in >" +
                              base + ".out 2>" + base + ".err";
  const int raw = std::system(command.c_str());
  RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadFile(base + ".out");
  result.err = ReadFile(base + ".err");
  return result;
}

// The same for the built `tessaro`.
inline RunResult RunTessaro(const std::string& arguments, const std::string& input = "",
                            const std::string& launcher = "") {
  return RunProgramAt(TESSARO_BINARY, arguments, input, launcher);
}

}  // namespace tessaro::testing

#include "tessaro_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string_view>

extern char** environ;

namespace tessaro::window_test {
namespace {

// This process's environment, without the variables that name a desktop when `onDisplay` is false.
std::vector<char*> Environment(bool onDisplay) {
  std::vector<char*> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view text(*variable);
    const bool namesDesktop = text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=");
    if (onDisplay || !namesDesktop) environment.push_back(*variable);
  }
  environment.push_back(nullptr);
  return environment;
}

// Starts `words` with standard output and error sent to files; returns the process id or -1.
int Spawn(std::vector<std::string> words, const std::filesystem::path& output,
          const std::filesystem::path& errors, bool onDisplay = true) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  std::vector<char*> environment = Environment(onDisplay);
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environment.data()) != 0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int WaitFor(int pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::path(testing::TempDir()) / name;
}

}  // namespace

TessaroProcess::TessaroProcess(const std::vector<std::string>& arguments,
                               std::filesystem::path errorFile, bool onDisplay)
    : errorFile_(std::move(errorFile)) {
  std::vector<std::string> words{TESSARO_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  pid_ = Spawn(words, errorFile_.string() + ".out", errorFile_, onDisplay);
}

TessaroProcess::~TessaroProcess() {
  if (!waited_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    WaitFor(pid_);
  }
}

void TessaroProcess::Terminate() const {
  if (pid_ > 0) kill(pid_, SIGTERM);
}

Finished TessaroProcess::Wait() {
  waited_ = true;
  const int status = WaitFor(pid_);
  return {status, ReadText(errorFile_)};
}

Finished RunTessaro(const std::vector<std::string>& arguments) {
  const std::string name = "tessaro_" + std::to_string(getpid()) + "_stderr.txt";
  return TessaroProcess(arguments, TempFile(name)).Wait();
}

std::string RunTool(const std::vector<std::string>& arguments, int* status) {
  const std::string stem = "tool_" + std::to_string(getpid());
  const std::filesystem::path output = TempFile(stem + "_stdout.txt");
  const int exit = WaitFor(Spawn(arguments, output, TempFile(stem + "_stderr.txt")));
  if (status != nullptr) *status = exit;
  return ReadText(output);
}

}  // namespace tessaro::window_test

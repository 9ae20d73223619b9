/*
 * Starts child programs with posix_spawnp, sends their standard output and error to files, and
 * reads the files back once waitpid has collected the exit. The TessaroProcess class and RunTool
 * both go through Spawn and WaitFor. The class splits the run in two: the constructor spawns and
 * Wait collects, while the destructor kills and reaps a child nobody waited for. A child gets a
 * rebuilt environment, so the display it sees is the one its caller names.
 */
#include "tessaro_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

extern char** environ;

namespace tessaro::window_test {
namespace {

// A run of tessaro is stopped after this many seconds.
constexpr int kSecondsAllowed = 120;

// This process's environment without the variables that name a desktop, and with DISPLAY set to
// `display` when one is given.
std::vector<std::string> EnvironmentWith(const std::string& display) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view text(*variable);
    // The "=" belongs to the prefix, so a variable whose name merely begins with DISPLAY is kept.
    if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=")) {
      environment.emplace_back(text);
    }
  }
  if (!display.empty()) environment.push_back("DISPLAY=" + display);
  return environment;
}

// The X display this process was given, or an empty text.
std::string OwnDisplay() {
  // getenv gives null for an unset variable, and a std::string must not be made from null.
  const char* display = std::getenv("DISPLAY");
  return display != nullptr ? display : "";
}

// The pointers lead into the strings themselves, so `texts` must outlive them and stay unchanged.
// The closing null is how posix_spawnp finds the end of its argument and environment lists.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts `words` with standard output and error sent to files, seeing the X display `display`
// alone; returns the process id or -1.
int Spawn(std::vector<std::string> words, const std::filesystem::path& output,
          const std::filesystem::path& errors, const std::string& display) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // O_TRUNC empties a file left by an earlier run, so old text is not taken for this run's.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> environment = EnvironmentWith(display);
  pid_t pid = -1;
  // words[0] is looked up on the PATH, so `words` must not be empty. The two pointer lists are
  // temporaries that live until the call has returned.
  if (posix_spawnp(&pid, words[0].c_str(), &actions, nullptr, Pointers(words).data(),
                   Pointers(environment).data()) != 0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int WaitFor(int pid) {
  int status = 0;
  // The sign is tested first because waitpid with -1 would wait for any child. A child ended by a
  // signal also gives -1.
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
                               std::filesystem::path errorFile, const std::string& display,
                               int secondsAllowed)
    : errorFile_(std::move(errorFile)) {
  std::vector<std::string> words;
  // With 60 the command becomes "timeout 60 <program> ...", and pid_ is then the id of timeout,
  // not of the program.
  if (secondsAllowed > 0) words = {"timeout", std::to_string(secondsAllowed)};
  words.push_back(TESSARO_PROGRAM);
  words.insert(words.end(), arguments.begin(), arguments.end());
  // Standard output goes beside the error file: "a.txt" gets "a.txt.out". Wait builds the same
  // name again, so the two must agree.
  pid_ = Spawn(words, errorFile_.string() + ".out", errorFile_, display);
}

TessaroProcess::~TessaroProcess() {
  if (!waited_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    WaitFor(pid_);
  }
}

void TessaroProcess::Terminate() const {
  // After a failed start pid_ is -1, which kill would take as every process it may signal.
  if (pid_ > 0) kill(pid_, SIGTERM);
}

Finished TessaroProcess::Wait() {
  // Tells the destructor to leave the id alone: once the child is reaped, the system may give that
  // id to another process.
  waited_ = true;
  const int status = WaitFor(pid_);
  return {status, ReadText(errorFile_), ReadText(errorFile_.string() + ".out")};
}

Finished RunTessaro(const std::vector<std::string>& arguments, const std::string& display) {
  // The process id keeps test programs running side by side apart. Runs within one process share
  // the file, which works because Wait reads it before the next run starts.
  const std::string name = "tessaro_" + std::to_string(getpid()) + "_stderr.txt";
  return TessaroProcess(arguments, TempFile(name), display, kSecondsAllowed).Wait();
}

std::string RunTool(const std::vector<std::string>& arguments, int* status) {
  const std::string stem = "tool_" + std::to_string(getpid());
  const std::filesystem::path output = TempFile(stem + "_stdout.txt");
  // No time limit is added here, so a caller whose tool might hang puts "timeout" in front of it.
  const int exit = WaitFor(Spawn(arguments, output, TempFile(stem + "_stderr.txt"), OwnDisplay()));
  if (status != nullptr) *status = exit;
  return ReadText(output);
}

}  // namespace tessaro::window_test

/*
 * Starts a program, drains its output through a pipe, then collects its exit status. The order
 * matters: the parent closes its own write end before reading, or end of file would never come,
 * and reads before waiting, or a child that fills the pipe would block for ever.
 */
#include "engine/notify/child_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace tessaro::engine {
namespace {

constexpr std::size_t kKeptOutput = 64 * 1024;

// The pipe's ends, closed when it goes.
struct Pipe {
  // -1 means no descriptor is held. An end closed early must be set back to -1, or the destructor
  // would close that number again, perhaps after it was reused.
  int read = -1;
  int write = -1;
  ~Pipe() {
    if (read >= 0) ::close(read);
    if (write >= 0) ::close(write);
  }
};

// The child's standard input is /dev/null; its output and errors go into the pipe.
struct ChildStreams {
  posix_spawn_file_actions_t actions;
  explicit ChildStreams(const Pipe& pipe) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates do not inherit close-on-exec, so they survive in the child while the original
    // ends close.
    posix_spawn_file_actions_adddup2(&actions, pipe.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe.write, STDERR_FILENO);
  }
  ~ChildStreams() { posix_spawn_file_actions_destroy(&actions); }
};

void ReadAll(int from, std::string& kept) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got == 0) return;
    if (got < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Once 64 KiB are kept, room is 0 and further output is read but dropped, so the child can
    // still finish. With 65000 bytes kept, a read of 4096 adds only 536.
    const std::size_t room = kKeptOutput - std::min(kKeptOutput, kept.size());
    kept.append(buffer, std::min(room, static_cast<std::size_t>(got)));
  }
}

// Also gives -1 when waiting itself fails; a wait interrupted by a signal is repeated.
int ExitStatus(pid_t pid) {
  int raw = 0;
  while (::waitpid(pid, &raw, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& arguments) {
  ProgramRun run;
  if (arguments.empty()) {
    run.problem = "no program given";
    return run;
  }
  // The argument vector needs writable pointers; they point into these copies, which must stay
  // unchanged until the spawn.
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  Pipe pipe;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    run.problem = std::string("no pipe: ") + std::strerror(errno);
    return run;
  }
  pipe.read = ends[0];
  pipe.write = ends[1];
  pid_t pid = 0;
  {
    const ChildStreams streams(pipe);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    const int failure =
        posix_spawnp(&pid, argv[0], &streams.actions, nullptr, argv.data(), environ);
    if (failure != 0) {
      run.problem = arguments[0] + ": " + std::strerror(failure);
      return run;
    }
  }
  ::close(pipe.write);
  pipe.write = -1;
  run.started = true;
  ReadAll(pipe.read, run.output);
  run.status = ExitStatus(pid);
  return run;
}

std::string LastWords(const ProgramRun& run) {
  if (!run.started) return run.problem;
  // For "a\nbad option\n", end is 11 and the newline before it is at 1, so the ten characters from
  // 2 are returned: "bad option".
  const std::size_t end = run.output.find_last_not_of("\r\n \t");
  if (end == std::string::npos) return {};
  const std::size_t newline = run.output.find_last_of('\n', end);
  const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
  return run.output.substr(start, end + 1 - start);
}

}  // namespace tessaro::engine

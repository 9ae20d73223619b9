#include "engine/window/frame_pacer.h"

#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string_view>

namespace tessaro::engine {
namespace {

constexpr std::string_view kRendererThread = "llvmpipe";

double SecondsOf(const timespec& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The user and system time of thread `task` of this process when it is one of the software
// renderer's, else 0. The thread's name is in brackets in its stat line, and its times (in clock
// ticks) are the 12th and 13th fields after them.
double RendererThreadSeconds(const char* task) {
  std::array<char, 64> path{};
  std::snprintf(path.data(), path.size(), "/proc/self/task/%s/stat", task);
  const int file = open(path.data(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return 0.0;
  std::array<char, 512> line{};
  const ssize_t length = read(file, line.data(), line.size() - 1);
  close(file);
  if (length <= 0) return 0.0;
  const std::string_view text(line.data(), static_cast<std::size_t>(length));
  const std::size_t nameStart = text.find('(');
  const std::size_t nameEnd = text.rfind(')');
  if (nameStart == text.npos || nameEnd == text.npos) return 0.0;
  if (text.substr(nameStart + 1, nameEnd - nameStart - 1).substr(0, kRendererThread.size()) !=
      kRendererThread) {
    return 0.0;
  }
  unsigned long user = 0;
  unsigned long system = 0;
  if (std::sscanf(line.data() + nameEnd + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu",
                  &user, &system) != 2) {
    return 0.0;
  }
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

double DrawingCpuSeconds() {
  timespec own{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &own);
  double seconds = SecondsOf(own);
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return seconds;
  while (const dirent* task = readdir(tasks)) {
    if (task->d_name[0] != '.') seconds += RendererThreadSeconds(task->d_name);
  }
  closedir(tasks);
  return seconds;
}

}  // namespace tessaro::engine

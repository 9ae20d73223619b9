#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaro::window_test {

// The built tessaro program run as a child process, without a shell, its output kept.
struct Finished {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string errors;
  std::string output;
};

class TessaroProcess {
 public:
  // Starts `tessaro` with `arguments`; its standard error goes to `errorFile`. It sees no desktop
  // but the X display `display`; with none given it draws with SDL's offscreen driver, so that
  // runs side by side never meet on a shared display. Unless `secondsAllowed` is 0, it is stopped
  // after that long, ending with status 124.
  TessaroProcess(const std::vector<std::string>& arguments, std::filesystem::path errorFile,
                 const std::string& display = {}, int secondsAllowed = 0);
  ~TessaroProcess();

  // Asks it to stop (SIGTERM, which SDL turns into closing the window).
  void Terminate() const;
  int pid() const { return pid_; }
  Finished Wait();

 private:
  int pid_ = -1;
  std::filesystem::path errorFile_;
  bool waited_ = false;
};

// Runs `tessaro` to its end, offscreen or on `display`; a run that has not ended after two
// minutes is stopped.
Finished RunTessaro(const std::vector<std::string>& arguments, const std::string& display = {});

// Runs a helper program found on the PATH (xdotool) to its end; gives its standard output.
std::string RunTool(const std::vector<std::string>& arguments, int* status = nullptr);

}  // namespace tessaro::window_test

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tessaro::engine {

// The engine's log for diagnostic lines (spdlog underneath). Safe to write from any thread.
// Control characters in a line are written as \xNN (a newline as \x0A), so every call is one line.
// Debug lines reach recorders always, standard error only when TESSARO_LOG_DEBUG is set.
class Log {
 public:
  enum class Level { debug, info, warning, error };

  // A log named `name` that writes to standard error, or only to its recorders when toConsole is
  // false.
  explicit Log(std::string name, bool toConsole = true);
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Write(Level level, std::string_view line);
  void Debug(std::string_view line) { Write(Level::debug, line); }
  void Info(std::string_view line) { Write(Level::info, line); }
  void Warning(std::string_view line) { Write(Level::warning, line); }
  void Error(std::string_view line) { Write(Level::error, line); }

  // Lines below this level are dropped everywhere (none by default).
  void SetMinimumLevel(Level level);

  // The log of the whole program. It is never destroyed, so background tasks may still write to
  // it while the program shuts down.
  static Log& Shared();

 private:
  friend class LogRecorder;
  struct Backend;
  std::unique_ptr<Backend> backend_;
};

}  // namespace tessaro::engine

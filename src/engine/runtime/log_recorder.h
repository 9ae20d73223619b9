#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/log.h"

namespace tessaro::engine {

// Keeps every line written to a log while the recorder lives, for tests to read. The lines still
// reach the log's other outputs. The recorder must not outlive the log.
class LogRecorder {
 public:
  explicit LogRecorder(Log& log);
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  // The message text of each recorded line, oldest first.
  std::vector<std::string> Lines() const;

 private:
  class Sink;
  Log& log_;
  std::shared_ptr<Sink> sink_;
};

}  // namespace tessaro::engine

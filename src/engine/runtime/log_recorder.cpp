/*
 * Records a log's lines through an extra sink, which the constructor attaches to the log's logger
 * and the destructor takes off again.
 */
#include "engine/runtime/log_recorder.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

#include "engine/runtime/log_backend.h"

namespace tessaro::engine {

class LogRecorder::Sink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> Lines() {
    // The same mutex guards writing, so the copy is taken between two lines, never during one.
    const std::lock_guard lock(mutex_);
    return lines_;
  }

 protected:
  // base_sink holds mutex_ around both calls.
  void sink_it_(const spdlog::details::log_msg& message) override {
    // The payload is only a view of the message, so its text is copied; it comes without the log's
    // name and level prefix.
    lines_.emplace_back(message.payload.data(), message.payload.size());
  }
  void flush_() override {}

 private:
  std::vector<std::string> lines_;
};

LogRecorder::LogRecorder(Log& log) : log_(log), sink_(std::make_shared<Sink>()) {
  log_.backend_->logger->sinks().push_back(sink_);
}

LogRecorder::~LogRecorder() {
  auto& sinks = log_.backend_->logger->sinks();
  // Matches by pointer, so other recorders on the same log stay attached.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogRecorder::Lines() const {
  return sink_->Lines();
}

}  // namespace tessaro::engine

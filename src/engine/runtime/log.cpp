/*
 * Wraps an spdlog logger whose sinks are the console, if wanted, and the recorders attached later.
 * A line passes the logger's level, then each sink's own level, and is cleaned of control
 * characters just before it is handed over.
 */
#include "engine/runtime/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/runtime/log_backend.h"

namespace tessaro::engine {
namespace {

spdlog::level::level_enum ToSpdlog(Log::Level level) {
  switch (level) {
    case Log::Level::debug:
      return spdlog::level::debug;
    case Log::Level::info:
      return spdlog::level::info;
    case Log::Level::warning:
      return spdlog::level::warn;
    case Log::Level::error:
      return spdlog::level::err;
  }
  // Reached only by a value outside the enumerators, which is logged as an error.
  return spdlog::level::err;
}

// Control characters are written as \xNN, so no text from outside can split a line or forge one.
std::string Printable(std::string_view line) {
  std::string printable;
  printable.reserve(line.size());
  for (const char c : line) {
    // Where char is signed, bytes from 0x80 up would be negative and look like control characters;
    // as unsigned they pass, which keeps UTF-8 text whole.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      printable += c;
      continue;
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    // One hex digit for each half of the byte: a tab, 0x09, gives 0 and 9, hence \x09.
    printable += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
  }
  return printable;
}

}  // namespace

Log::Log(std::string name, bool toConsole) : backend_(std::make_unique<Backend>()) {
  backend_->logger = std::make_shared<spdlog::logger>(std::move(name));
  // spdlog loggers start at info, which would drop debug lines before a recorder's sink saw them.
  // The console therefore filters by its own level below.
  backend_->logger->set_level(spdlog::level::debug);
  if (toConsole) {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    const bool debugToo = std::getenv("TESSARO_LOG_DEBUG") != nullptr;
    console->set_level(debugToo ? spdlog::level::debug : spdlog::level::info);
    backend_->logger->sinks().push_back(std::move(console));
  }
  backend_->logger->set_pattern("[%n] [%l] %v");
}

// Defined here, where Backend is a complete type, as the unique_ptr needs to delete it.
Log::~Log() = default;

void Log::Write(Level level, std::string_view line) {
  spdlog::logger& logger = *backend_->logger;
  const spdlog::level::level_enum spdlogLevel = ToSpdlog(level);
  // A line no output takes costs nothing: a debug line written every frame is skipped unless a
  // recorder or TESSARO_LOG_DEBUG listens.
  const auto& sinks = logger.sinks();
  if (!logger.should_log(spdlogLevel) ||
      std::none_of(sinks.begin(), sinks.end(),
                   [spdlogLevel](const auto& sink) { return sink->should_log(spdlogLevel); })) {
    return;
  }
  // Passed as a finished string, not as a format, so braces in a line are written as they stand.
  logger.log(spdlogLevel, Printable(line));
}

void Log::SetMinimumLevel(Level level) {
  backend_->logger->set_level(ToSpdlog(level));
}

Log& Log::Shared() {
  static Log* const shared = new Log("tessaro");
  return *shared;
}

}  // namespace tessaro::engine

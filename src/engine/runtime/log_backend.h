#pragma once

// Private to the log's own files: the spdlog logger behind a Log.

#include <spdlog/logger.h>

#include <memory>

#include "engine/runtime/log.h"

namespace tessaro::engine {

struct Log::Backend {
  std::shared_ptr<spdlog::logger> logger;
};

}  // namespace tessaro::engine

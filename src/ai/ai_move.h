#pragma once

#include <cstdint>

#include "rules/move.h"

namespace tessaro {

// The one result of one search: the chosen move (or the move from (-1, -1) to (-1, -1) when the
// root had none) and the number of the request the search was started for.
struct AiMove {
  Move move;
  std::int32_t id = 0;
};

}  // namespace tessaro

#pragma once

#include <string>

#include "rules/move.h"

namespace tessaro::app {

// {"from":[x,y],"to":[x,y],"text":"d6"} with grid coordinates and the move in notation.
std::string MoveJson(const Move& move);

}  // namespace tessaro::app

#pragma once

#include <cstdint>

#include "rules/mills_field.h"

namespace tessaro {

// The number of move sequences of the given length from the position, over
// GetAvailableMoves(true); a take is a move of its own and a finished game ends a line. The board
// is left as it was.
std::uint64_t Perft(MillsField& field, int depth);

}  // namespace tessaro

#pragma once

#include <cstdint>

#include "ai/weights.h"
#include "engine/runtime/log.h"
#include "rules/mills_field.h"

namespace tessaro {

// The score of a won position, from the view of the winner; a lost one scores its negation.
inline constexpr std::int32_t kWinScore = 10000;

// The score of the board's position for `player` (true = black): the mobility of the side to
// move, stones on the board and stones in mills, each weighted, own minus the other side's. A
// finished game scores kWinScore for the winner. Writes a diagnostic line to `log` when `player` is
// not the side to move.
std::int32_t Evaluate(const MillsField& board, bool player, const Weights& weights,
                      engine::Log& log);

}  // namespace tessaro

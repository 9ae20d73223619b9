#pragma once

#include "ai/strong_evaluation.h"

namespace tessaro {

// The strong evaluation's weights, per stretch of the game, in Feature order.
// clang-format off
inline constexpr StrongWeights kTunedWeights{{{
    // stones mills twos slides blocked own_cl their_cl running crossings to_move
    {{100, 20, 12, 3, -4, 40, -35, 0, 6, 10}},    // placing
    {{100, 20, 10, 6, -6, 45, -40, 60, 2, 10}},   // moving
    {{150, 20, 25, 1, -2, 80, -90, 0, 0, 10}},    // jumping
}}};
// clang-format on

}  // namespace tessaro

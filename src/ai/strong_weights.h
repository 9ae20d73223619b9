#pragma once

#include "ai/strong_evaluation.h"

namespace tessaro {

// The strong evaluation's weights, per stretch of the game, in Feature order, written by
// tools/tuner/tune_weights --iterations 30000 --nodes 5000 --check 2000 --seed 1.
// Against the weights it started from they scored 82% of the points over 2000 games.
// clang-format off
inline constexpr StrongWeights kTunedWeights{{{
    // stones mills twos slides blocked own_closings their_closings running_mills crossings to_move
    {{66, 20, 12, 22, -11, 40, -31, 0, 4, 11}},  // placing
    {{100, 19, 11, 11, -11, 53, -38, 60, 1, 10}},  // moving
    {{126, 20, 25, -3, -2, 96, -75, 0, 2, 10}},  // jumping
}}};
// clang-format on

}  // namespace tessaro

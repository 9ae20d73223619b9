#pragma once

#include "ai/strong_evaluation.h"

namespace tessaro {

// The strong evaluation's weights, per stretch of the game, in Feature order, written by
// tools/tuner/tune_weights --iterations 30000 --nodes 5000 --check 2000 --seed 2.
// Against the weights it started from they scored 55.3% of the points over 2000 games; those came
// from a first run (--seed 1) on hand-set weights, against which they had scored 82%.
// clang-format off
inline constexpr StrongWeights kTunedWeights{{{
    // stones mills twos slides blocked own_closings their_closings running_mills crossings to_move
    {{62, 21, 13, 24, -10, 43, -30, 0, 2, 9}},  // placing
    {{100, 19, 12, 13, -12, 57, -36, 58, 2, 10}},  // moving
    {{96, 17, 25, -3, -4, 103, -75, 0, 4, 11}},  // jumping
}}};
// clang-format on

}  // namespace tessaro

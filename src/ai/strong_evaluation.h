#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ai/packed_board.h"

namespace tessaro {

// The stretches of a game the strong evaluation weighs apart: while stones are placed, while both
// sides slide, and once either side is down to three stones and jumps.
enum class GameStretch : std::uint8_t { placing, moving, jumping };
inline constexpr int kStretchCount = 3;

// What the strong evaluation counts in a position, each from the view of the side to move: own
// minus the opponent's, unless the name says whose.
enum Feature : std::uint8_t {
  kStones,          // stones on the points and in hand
  kMills,           // full lines
  kTwos,            // lines of two stones and an empty point
  kSlides,          // slides the stones have
  kBlocked,         // stones with no empty neighbour
  kOwnClosings,     // empty points where the side to move can close a mill this turn
  kTheirClosings,   // empty points where the opponent could close one on its next turn
  kRunningMills,    // stones of a mill that close another one by sliding out of it
  kCrossings,       // stones on the four points with four neighbours
  kToMove,          // 1: what having the move is worth
  kFeatureCount,
};

// The names the tuner writes and reads, in Feature order.
inline constexpr std::array<std::string_view, kFeatureCount> kFeatureNames{
    "stones",         "mills",          "twos",      "slides",    "blocked",
    "own_closings",   "their_closings", "running_mills", "crossings", "to_move",
};

using FeatureValues = std::array<int, kFeatureCount>;

// The weight of each feature in each stretch of the game, in hundredths of a stone or so.
struct StrongWeights {
  std::array<FeatureValues, kStretchCount> stretch{};
};

GameStretch StretchOf(const PackedBoard& board);
// The features of a position whose side to move has not lost and has no take pending.
FeatureValues FeaturesOf(const PackedBoard& board);
// The weighted sum of the features in the position's stretch: the strong evaluation, well inside
// the mate scores of the search.
int EvaluateStrong(const PackedBoard& board, const StrongWeights& weights);

}  // namespace tessaro

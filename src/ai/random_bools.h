#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/runtime/random_source.h"

namespace tessaro {

// The computer opponent's only randomness: a table of bits drawn once, read in a cycle. Each bit
// decides whether one move list of the search is reversed. The table is written only before any
// search starts; the read position is shared by every search of one opponent and advanced
// atomically, so searches running at the same time each take their own positions.
class RandomBools {
 public:
  static constexpr std::int32_t randomBoolsLength = 107;

  // Draws the table with SetRandoms.
  explicit RandomBools(engine::RandomSource& random);

  // Appends randomBoolsLength bits, each true when a draw from `random` is greater than 0.5.
  void SetRandoms(engine::RandomSource& random);

  // Advances the position by one (wrapping at randomBoolsLength), then returns scale when the bit
  // there is true and -scale when it is false.
  std::int32_t GetRandomInt(std::int32_t scale);

  std::vector<bool> randomBools;
  // The position of the last bit used, in [0, randomBoolsLength); the first call reads position 1.
  std::atomic<std::int32_t> randomBoolCounter = 0;
};

}  // namespace tessaro

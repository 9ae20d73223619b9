#pragma once

#include <cstdint>
#include <vector>

#include "ai/packed_board.h"

namespace tessaro {

// What a stored score says of the true one.
enum class Bound : std::uint8_t { none, exact, lower, upper };

// One position searched: the full key (to tell positions apart that share a bucket), the best
// move found, the score at the node (mate scores as the search stores them) and the depth searched.
struct TableEntry {
  std::uint64_t key = 0;
  PackedMove move;
  std::int16_t score = 0;
  std::int8_t depth = 0;
  Bound bound = Bound::none;
};

// The strong search's memory of positions, one table per search. Each bucket holds one entry kept
// for its depth and one always replaced, so deep results survive a flood of shallow ones.
class TranspositionTable {
 public:
  // 2^sizeLog2 entries of 16 bytes.
  explicit TranspositionTable(int sizeLog2);

  // The entry stored for the key, or null.
  const TableEntry* Probe(std::uint64_t key) const;
  void Store(std::uint64_t key, int depth, int score, Bound bound, PackedMove move);

 private:
  struct Bucket {
    TableEntry deep;
    TableEntry recent;
  };
  Bucket& BucketOf(std::uint64_t key) { return buckets_[key & mask_]; }
  const Bucket& BucketOf(std::uint64_t key) const { return buckets_[key & mask_]; }

  std::vector<Bucket> buckets_;
  std::uint64_t mask_ = 0;
};

}  // namespace tessaro

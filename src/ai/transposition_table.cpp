/*
 * Keeps search results in two-entry buckets picked by the low bits of the key.
 */
#include "ai/transposition_table.h"

namespace tessaro {

// The bucket count must be a power of two for the mask to work: 20 gives 2^19 buckets, while 1 or
// less gives a single one.
TranspositionTable::TranspositionTable(int sizeLog2)
    : buckets_(std::size_t{1} << (sizeLog2 > 1 ? sizeLog2 - 1 : 0)), mask_(buckets_.size() - 1) {}

// The pointer leads into the table, so a later Store can change what it shows.
const TableEntry* TranspositionTable::Probe(std::uint64_t key) const {
  const Bucket& bucket = BucketOf(key);
  if (bucket.deep.bound != Bound::none && bucket.deep.key == key) return &bucket.deep;
  if (bucket.recent.bound != Bound::none && bucket.recent.key == key) return &bucket.recent;
  return nullptr;
}

void TranspositionTable::Store(std::uint64_t key, int depth, int score, Bound bound,
                               PackedMove move) {
  Bucket& bucket = BucketOf(key);
  const TableEntry entry{key, move, static_cast<std::int16_t>(score),
                         static_cast<std::int8_t>(depth), bound};
  // An equally deep result also takes the deep slot; a shallower one for another key goes to the
  // recent slot.
  TableEntry& slot =
      bucket.deep.bound == Bound::none || bucket.deep.key == key || depth >= bucket.deep.depth
          ? bucket.deep
          : bucket.recent;
  // A position searched again without finding a move keeps the move it had.
  const PackedMove kept = slot.key == key && !move ? slot.move : move;
  slot = entry;
  slot.move = kept;
}

}  // namespace tessaro

/*
 * Checks how the random table is filled from a source and how its read position moves: the counter
 * advances before each read and wraps at the end of the table. It also checks which texts the
 * fixed bit source accepts.
 */
#include "ai/random_bools.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/fixed_bits.h"
#include "positions.h"

namespace tessaro {
namespace {

// The sign shows the bit that was read: 3 for a true one, -3 for a false one.
std::vector<int> Draws(RandomBools& table, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(table.GetRandomInt(3));
  return values;
}

TEST(RandomBools, DrawsOneBitPerValueAboveOneHalf) {
  // Repeats four values around the threshold; next counts the draws, so it also shows that
  // construction takes exactly one per position.
  struct Scripted : engine::RandomSource {
    std::vector<float> values{0.0f, 0.5f, 0.50001f, 1.0f};
    std::size_t next = 0;
    float Value() override { return values[next++ % values.size()]; }
  } source;
  RandomBools table(source);
  ASSERT_EQ(table.randomBools.size(), 107u);
  EXPECT_EQ(std::vector<bool>(table.randomBools.begin(), table.randomBools.begin() + 4),
            (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(source.next, 107u);
}

TEST(RandomBools, FirstCallReadsPositionOneAndPositionZeroComesLast) {
  FixedBits source(testing::BitsWithOnesAt({0, 1}));
  RandomBools table(source);
  const std::vector<int> cycle = Draws(table, 107);
  EXPECT_EQ(cycle.front(), 3);  // position 1
  EXPECT_EQ(cycle[1], -3);      // position 2
  EXPECT_EQ(cycle.back(), 3);   // position 0, read by the 107th call
  EXPECT_EQ(table.randomBoolCounter, 0);
  EXPECT_EQ(Draws(table, 107), cycle);  // the cycle repeats
}

TEST(RandomBools, StartsFromAnyCounterAndWrapsAtTheEnd) {
  FixedBits source(testing::BitsWithOnesAt({106}));
  RandomBools table(source);
  // From 105 the calls read positions 106, 0 and 1, of which only 106 is set, and leave the
  // counter at 1.
  table.randomBoolCounter = 105;
  EXPECT_EQ(Draws(table, 3), (std::vector<int>{3, -3, -3}));
  EXPECT_EQ(table.randomBoolCounter, 1);
}

// A wrong character, even a space, rejects the whole text; it is not skipped.
TEST(FixedBits, ParsesZerosAndOnesOnly) {
  EXPECT_EQ(FixedBits::Parse("0110"), (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(FixedBits::Parse(""), std::vector<bool>{});
  EXPECT_FALSE(FixedBits::Parse("01a0").has_value());
  EXPECT_FALSE(FixedBits::Parse("01 0").has_value());
}

}  // namespace
}  // namespace tessaro

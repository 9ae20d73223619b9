#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ai/fixed_bits.h"
#include "ai/random_bools.h"
#include "positions.h"

namespace tessaro {
namespace {

// Searches of one opponent share the read position; every call must take a position of its own.
TEST(RandomBools, CallsFromManyThreadsEachTakeTheirOwnPosition) {
  FixedBits source(testing::BitsWithOnesAt({1, 2, 3}));
  RandomBools table(source);
  constexpr int kThreads = 4;
  constexpr int kCalls = 107 * 50;
  std::vector<int> positives(kThreads, 0);
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&table, &count = positives[t]] {
        for (int i = 0; i < kCalls; ++i) count += table.GetRandomInt(1) > 0;
      });
    }
  }
  int total = 0;
  for (int count : positives) total += count;
  // Every position was read exactly kThreads * 50 times.
  EXPECT_EQ(total, 3 * kThreads * 50);
  EXPECT_EQ(table.randomBoolCounter, 0);
}

}  // namespace
}  // namespace tessaro

/*
 * Fills a table of random bits and hands them out as signs, through an atomic cursor that
 * concurrent callers share.
 */
#include "ai/random_bools.h"

namespace tessaro {

RandomBools::RandomBools(engine::RandomSource& random) {
  SetRandoms(random);
}

void RandomBools::SetRandoms(engine::RandomSource& random) {
  for (std::int32_t i = 0; i < randomBoolsLength; ++i) randomBools.push_back(random.Value() > 0.5f);
}

std::int32_t RandomBools::GetRandomInt(std::int32_t scale) {
  std::int32_t position = randomBoolCounter.load(std::memory_order_relaxed);
  std::int32_t next = 0;
  // A failed exchange reloads position, so next is worked out again from the current value.
  do {
    next = position + 1 >= randomBoolsLength || position < 0 ? 0 : position + 1;
  } while (!randomBoolCounter.compare_exchange_weak(position, next, std::memory_order_relaxed));
  return randomBools[next] ? scale : -scale;
}

}  // namespace tessaro

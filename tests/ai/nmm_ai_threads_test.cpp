#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "ai/nmm_ai.h"
#include "engine/runtime/random.h"
#include "engine/runtime/worker_pool.h"
#include "positions.h"

namespace tessaro {
namespace {

// Real threads: searches of two opponents and two requests of one run side by side, share a
// random table, and one outlives its opponent.
TEST(NmmAiThreads, ConcurrentSearchesHandOffOnlyTheNewestResult) {
  // The pool is declared last, so it joins its threads before anything its tasks use goes.
  engine::Random random(1);
  engine::Log log("test", false);
  engine::Time clock;
  engine::WorkerPool pool(3);
  const AiServices services{&random, &pool, &log, &clock};
  auto position = testing::Play("d6 d2 b4 f4 d5 d3");

  auto dropped = std::make_unique<NmmAi>(services);
  dropped->fullDepth = 3;
  dropped->GetNextMove(*position);
  dropped.reset();

  NmmAi ai(services);
  ai.fullDepth = 3;
  std::vector<Move> announced;
  ai.aiMoveDone.AddListener([&](const Move& move) { announced.push_back(move); });
  ai.GetNextMove(MillsField{});
  ai.GetNextMove(*position);
  const std::vector<Move> legal = position->GetAvailableMoves(true);
  while (announced.empty()) {
    clock.Advance(0.05f);
    ai.PollResponse();
    std::this_thread::yield();
  }
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_NE(std::find(legal.begin(), legal.end(), announced[0]), legal.end());
}

}  // namespace
}  // namespace tessaro

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "ai/ai_move.h"
#include "ai/ai_response_queue.h"
#include "ai/level.h"
#include "ai/random_bools.h"
#include "ai/weights.h"
#include "core/game_event.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "engine/runtime/thread_pool.h"
#include "engine/runtime/time.h"
#include "rules/mills_field.h"
#include "rules/move.h"

namespace tessaro {

// The engine services the computer opponent uses; by default the shared instances. Each must
// outlive the opponent, and the pool and the log also every task the opponent started.
struct AiServices {
  engine::RandomSource* random = &engine::Random::Shared();  // draws the random table
  engine::ThreadPool* threadPool = &engine::ThreadPool::Shared();
  engine::Log* log = &engine::Log::Shared();
  const engine::Time* time = &engine::Time::Shared();  // frame time for PollResponse
};

// The computer opponent of one side. A request copies the board and searches the copy on the
// thread pool (search.h); the main thread polls once per frame and announces the result through
// aiMoveDone, never sooner than minMoveTime seconds of frame time after the request. Results of
// requests that are not the newest are dropped. Everything here but the search runs on the main
// thread. A running search owns its board and shares the random table and the queue with this
// opponent, so the opponent may be destroyed while it runs; its result is then never announced.
class NmmAi {
 public:
  using Weights = tessaro::Weights;
  using AiMove = tessaro::AiMove;

  // Draws the random table from services.random.
  explicit NmmAi(AiServices services = {});
  NmmAi(const NmmAi&) = delete;
  NmmAi& operator=(const NmmAi&) = delete;

  // Starts thinking about the board's position for its side to move; returns at once.
  void GetNextMove(const MillsField& board);
  // Adds the frame time and announces the oldest queued result once minMoveTime has passed since
  // the newest request, if it belongs to that request; a stale result is dropped. One result per
  // call at most.
  void PollResponse();
  // Makes every request made so far stale. Running searches go on; the board is not needed.
  void CancelAiMove(const MillsField& board);

  // Forwarded to the random table.
  void SetRandoms();
  std::int32_t GetRandomInt(std::int32_t scale);
  RandomBools& randomBools() { return *randomBools_; }

  // ExecuteMove calls of all finished searches of this opponent.
  std::int64_t SearchedNodes() const { return searchedNodes_->load(); }

  // Chosen before a request; classic searches fullDepth plies with the weights and the random
  // table, easy and strong use the strong search with the level options (level.h).
  Level level = Level::classic;
  LevelOptions levelOptions;
  std::int32_t fullDepth = 4;
  Weights weights;
  float minMoveTime = 1.0f;
  float thinkingTime = 0.0f;
  std::int32_t currentThinkId = 0;
  // The board copy made for the newest request; only its search writes it.
  std::shared_ptr<const MillsField> millsField;
  GameEvent<Move> aiMoveDone;

 private:
  void StartClassic(std::shared_ptr<MillsField> copy);
  void StartStrong(const MillsField& board, std::shared_ptr<MillsField> copy);

  AiServices services_;
  std::shared_ptr<RandomBools> randomBools_;
  std::shared_ptr<AiResponseQueue> aiResponseQueue_;
  std::shared_ptr<std::atomic<std::int64_t>> searchedNodes_;
};

}  // namespace tessaro

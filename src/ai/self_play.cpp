/*
 * Plays whole games between two computer opponents without waiting for real frames. Play puts the
 * opening on the board, then calls PlayTurn for the side to move until a win, a draw, the move
 * limit or a failure. In a turn the search runs when the pool is emptied by hand, then a simulated
 * clock is stepped until the listener fills announced_. Both opponents draw on one random
 * generator, so the order of their calls shapes the game.
 */
#include "ai/self_play.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "ai/nmm_ai.h"
#include "engine/runtime/manual_thread_pool.h"
#include "engine/runtime/random.h"
#include "rules/mills_field.h"
#include "rules/notation.h"

namespace tessaro {
namespace {

class SelfPlay {
 public:
  SelfPlay(std::uint32_t seed, const SelfPlaySettings& settings)
      : settings_(settings), random_(seed), white_(Services()), black_(Services()) {
    for (NmmAi* side : {&white_, &black_}) {
      side->level = settings.levels[side == &black_];
      side->levelOptions = settings.levelOptions[side == &black_];
      side->levelOptions.drawRules = settings.drawRules;
      side->fullDepth = settings.depth;
      // The listener holds this object's address, so the object must stay where it was built.
      side->aiMoveDone.AddListener([this](const Move& move) { announced_ = move; });
    }
  }

  SelfPlayGame Play() {
    for (const Move& move : settings_.opening) {
      board_.DoMove(move, false);
      game_.moves.push_back(move);
    }
    while (board_.currState != MillsState::gameover && game_.draw == DrawReason::none &&
           static_cast<int>(game_.moves.size()) < settings_.maxMoves && game_.failure.empty()) {
      PlayTurn(board_.blacksTurn ? black_ : white_);
    }
    game_.over = board_.currState == MillsState::gameover;
    game_.blackWins = board_.blackWins;
    game_.nodes = white_.SearchedNodes() + black_.SearchedNodes();
    return game_;
  }

 private:
  AiServices Services() { return AiServices{&random_, &pool_, &engine::Log::Shared(), &clock_}; }

  void PlayTurn(NmmAi& side) {
    // A move left from the last turn would end the frame loop before it began and be offered
    // again.
    announced_.reset();
    side.GetNextMove(board_);
    const auto started = std::chrono::steady_clock::now();
    pool_.RunAll();
    game_.searchSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++game_.searches;

    // The cast drops the fraction and the two spare frames cover it: a minMoveTime of 1 at 0.3 a
    // frame gives 3 + 2 = 5 frames.
    const int frameLimit = static_cast<int>(side.minMoveTime / settings_.frameTime) + 2;
    for (int frame = 0; !announced_ && frame < frameLimit; ++frame) {
      clock_.Advance(settings_.frameTime);
      side.PollResponse();
    }
    const std::string number = "move " + std::to_string(game_.moves.size() + 1) + ": ";
    if (!announced_) {
      game_.failure = number + "nothing announced";
      return;
    }
    // Checked before DoMove, so a refused move leaves the board and the move list as they were.
    const std::vector<Move> legal = board_.GetAvailableMoves(true);
    if (std::find(legal.begin(), legal.end(), *announced_) == legal.end()) {
      game_.failure =
          number + "the computer offered " + MoveText(*announced_) + ", which is not legal here";
      return;
    }
    board_.DoMove(*announced_, false);
    game_.moves.push_back(*announced_);
    if (settings_.drawRules) game_.draw = FindDraw(board_, DrawRules{});
  }

  SelfPlaySettings settings_;
  // Declared before the opponents, which are built with pointers to the generator, pool and clock.
  engine::Random random_;
  engine::ManualThreadPool pool_;
  engine::Time clock_;
  MillsField board_;
  NmmAi white_;
  NmmAi black_;
  std::optional<Move> announced_;
  SelfPlayGame game_;
};

}  // namespace

SelfPlayGame PlaySelfGame(std::uint32_t seed, const SelfPlaySettings& settings) {
  return SelfPlay(seed, settings).Play();
}

// Seed 1 and game 2 pack into 0x100000002 before the mixing. Only 32 bits are returned, so
// different pairs can still meet in one seed.
std::uint32_t GameSeed(std::uint32_t seed, int game) {
  // SplitMix64 of the pair: neighbouring games get unrelated seeds.
  std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint32_t>(game)) +
                    0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return static_cast<std::uint32_t>(z ^ (z >> 31));
}

}  // namespace tessaro

// Speed of the rules engine: legal move lists per phase, moves applied and taken back, and whole
// random games.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "rules/mills_field.h"

namespace tessaro {
namespace {

void PlayRandomMove(MillsField& field, std::mt19937& random) {
  const std::vector<Move> moves = field.GetAvailableMoves(true);
  field.DoMove(moves[random() % moves.size()], true);
}

// Plays random legal moves from the start until the side to move is in `phase`.
void PlayUntil(MillsField& field, MillsState phase) {
  for (unsigned seed = 1;; ++seed) {
    field.SetByOtherField(MillsField());
    std::mt19937 random(seed);
    while (field.currState != MillsState::gameover) {
      if (field.currState == phase && field.GetStonesLeft(false) + field.GetStonesLeft(true) >= 8) {
        return;
      }
      PlayRandomMove(field, random);
    }
  }
}

void BM_GetAvailableMoves(benchmark::State& state) {
  const auto phase = static_cast<MillsState>(state.range(0));
  MillsField field;
  if (phase != MillsState::placing) PlayUntil(field, phase);
  std::size_t moves = 0;
  for (auto _ : state) {
    std::vector<Move> list = field.GetAvailableMoves(true);
    moves += list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["moves"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetAvailableMoves)
    ->ArgName("phase")
    ->Arg(static_cast<int>(MillsState::placing))
    ->Arg(static_cast<int>(MillsState::moving))
    ->Arg(static_cast<int>(MillsState::stealing))
    ->Arg(static_cast<int>(MillsState::jumping));

// One DoMove and its Undo per item, cycling through the legal moves of a position.
void BM_DoMoveUndo(benchmark::State& state) {
  const auto phase = static_cast<MillsState>(state.range(0));
  MillsField field;
  if (phase != MillsState::placing) PlayUntil(field, phase);
  const std::vector<Move> moves = field.GetAvailableMoves(true);
  std::size_t next = 0;
  for (auto _ : state) {
    field.DoMove(moves[next], true);
    field.Undo(true);
    next = next + 1 == moves.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DoMoveUndo)
    ->ArgName("phase")
    ->Arg(static_cast<int>(MillsState::placing))
    ->Arg(static_cast<int>(MillsState::moving))
    ->Arg(static_cast<int>(MillsState::jumping));

// A whole game of random legal moves on a new board, to its end or to 400 moves.
void BM_RandomGame(benchmark::State& state) {
  std::mt19937 random(42);
  std::size_t plies = 0;
  for (auto _ : state) {
    MillsField field;
    for (int ply = 0; ply < 400 && field.currState != MillsState::gameover; ++ply) {
      PlayRandomMove(field, random);
      ++plies;
    }
    benchmark::DoNotOptimize(field.blackWins);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["plies"] = static_cast<double>(plies) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RandomGame);

}  // namespace
}  // namespace tessaro

BENCHMARK_MAIN();

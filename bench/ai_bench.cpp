// Searches of the computer opponent on one core, at the game's depth 4 from four phases and at
// depths 6 and 7 from the start and from a moving-phase position; reports nodes (ExecuteMove
// calls) per second and the heap allocations the search makes per node. Then the strong level's
// search at fixed depths, in positions visited per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ai/fixed_bits.h"
#include "ai/search.h"
#include "ai/search_root.h"
#include "ai/strong_search.h"
#include "allocation_count.h"
#include "engine/runtime/random.h"
#include "rules/notation.h"

namespace tessaro {
namespace {

// Records of the positions searched, in board notation.
const char* const kStart = "";
const char* const kSixPlacements = "d6 d2 b4 f4 d5 d3";
const char* const kMoving =
    "a7 f2 d7 g7 a1 a4 g1 d1 d6 d5 d2 f4 f6 b6 b4 e4 g4 c5 d2-d3 f2-d2 d3-c3";
const char* const kJumping =
    "a7 d7 a1 a4 g1 d1 g4 g7 d2 c4 b4 c3 c5 e3 d3 d6 d5 f4 d2-f2 e3-e4 d3-d2 c3-d3 b4-b2 xd1 "
    "c4-b4 d2-d1 xd3 b4-b6 d1-d2 xb6 a4-b4 d2-d1 xb4 d6-b6 d1-d2 xd7";

void SearchFrom(benchmark::State& state, const char* record, int depth) {
  MillsField position;
  const RecordResult applied = ApplyRecord(position, std::string(record));
  if (!applied.ok()) {
    state.SkipWithError(applied.error.c_str());
    return;
  }
  engine::Random random(1);
  auto table = std::make_shared<RandomBools>(random);
  engine::Log log("bench", false);
  std::int64_t nodes = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    table->randomBoolCounter = 0;  // every iteration searches the same tree
    Search search(MakeSearchBoard(position), depth, Weights{}, table, log);
    AiResponseQueue queue;
    const bench::AllocationCount counted;
    benchmark::DoNotOptimize(
        search.MiniMaxStarter(position.blacksTurn, depth, -kSearchWindow, kSearchWindow, 1, queue));
    allocations += counted.made();
    nodes += search.Nodes();
  }
  state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes) / state.iterations());
  state.counters["nodes_per_second"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["allocations_per_node"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(nodes));
}

BENCHMARK_CAPTURE(SearchFrom, start, kStart, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFrom, six_placements, kSixPlacements, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFrom, moving, kMoving, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFrom, jumping, kJumping, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFrom, start_depth6, kStart, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFrom, start_depth7, kStart, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFrom, moving_depth6, kMoving, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFrom, moving_depth7, kMoving, 7)->Unit(benchmark::kMillisecond);

// Twenty turns into a game of two strong sides, sliding, far from any quick win.
const char* const kStrongMoving =
    "d6 d2 d1 d7 e3 f2 b2 f4 f6 b6 c4 e4 g4 a7 g7 g1 a4 b4 e3-d3 e4-e5 d6-d5 f4-e4 d5-c5 b6-d6 "
    "d3-c3 xe5 f2-f4 c5-d5 e4-e5 d5-c5 xd6 d7-d6 c5-d5 a7-d7 a4-a7 f4-f2 g4-f4 e5-e4 a7-a4 e4-e5";

// Strong search: fixed depths from the start and from a moving-phase position, positions per
// second (every position the search visits, leaves included).
void StrongFrom(benchmark::State& state, const char* record, int depth) {
  MillsField position;
  const RecordResult applied = ApplyRecord(position, std::string(record));
  if (!applied.ok()) {
    state.SkipWithError(applied.error.c_str());
    return;
  }
  StrongSettings settings;
  settings.limits.depth = depth;
  settings.vary = false;
  const SearchRoot root = RootOf(position);
  std::int64_t nodes = 0;
  for (auto _ : state) nodes += SearchStrong(root, settings, 1).nodes;
  state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes) / state.iterations());
  state.counters["nodes_per_second"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(StrongFrom, start_depth8, kStart, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrongFrom, moving_depth10, kStrongMoving, 10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaro

BENCHMARK_MAIN();

// Frames of the whole board scene (scenes/Tessaro.json) run headless as the window runs them:
// no frame waits for a search. One frame while the computer thinks, one at rest with thirty people
// moving round the board, and the longest frame of a match of the computer against itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "allocation_count.h"
#include "board_with_people.h"
#include "engine/runtime/manual_thread_pool.h"
#include "engine/runtime/thread_pool.h"
#include "engine/runtime/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "match/game_manager.h"
#include "session/scene_session.h"
#include "session/sides.h"

namespace {

using namespace tessaro;

constexpr float kFrameTime = 1.0f / 60.0f;
// A match longer than this in scene time is stopped.
constexpr double kLongestMatch = 3600.0;

// The board scene with the computer on both sides, searching on `searches`.
class ComputerMatch {
 public:
  explicit ComputerMatch(engine::ThreadPool& searches, app::Sides sides = {true, true})
      : session_(TESSARO_SCENES_DIR, clock_) {
    session_.AddSetupStep([&searches, sides](engine::Scene& scene) {
      app::ApplySides(scene, sides);
      app::UseSearchPool(scene, searches);
    });
    if (session_.Load("Tessaro")) throw std::runtime_error("the board scene does not load");
    for (engine::GameObject* object : session_.scenes().activeScene()->AllObjectsInHierarchy()) {
      if (auto* found = object->GetComponent<GameManager>()) game_ = found;
    }
  }

  void Frame() { session_.loop().RunFrame(kFrameTime); }
  // Frames until the first match has asked white for its move.
  void RunToTheFirstRequest() {
    while (game_->currState != GameManager::GameState::RequestedMove) Frame();
  }
  bool Over() const { return game_->currState == GameManager::GameState::GameOver; }
  std::size_t Moves() const { return game_->millsField->history.size(); }
  double time() const { return clock_.time; }

 private:
  engine::Time clock_;
  app::SceneSession session_;
  GameManager* game_ = nullptr;
};

// The computer's search never runs on this pool, so it thinks in every frame measured.
void BM_BoardFrameWhileTheComputerThinks(benchmark::State& state) {
  engine::ManualThreadPool heldSearches;
  ComputerMatch match(heldSearches);
  match.RunToTheFirstRequest();
  for (auto _ : state) match.Frame();
}
BENCHMARK(BM_BoardFrameWhileTheComputerThinks)->Unit(benchmark::kMicrosecond);

// White is a person who has not moved yet: every coin has landed and nothing changes from frame
// to frame but the idle animations. Such a frame should not touch the heap.
void BM_BoardFrameAtRest(benchmark::State& state) {
  engine::ManualThreadPool searches;
  ComputerMatch match(searches, {false, true});
  match.RunToTheFirstRequest();
  for (int frame = 0; frame < 120; ++frame) match.Frame();
  const bench::AllocationCount counted;
  for (auto _ : state) match.Frame();
  state.counters["allocations_per_frame"] = benchmark::Counter(
      static_cast<double>(counted.made()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BoardFrameAtRest)->Unit(benchmark::kMicrosecond);

// The board at rest with `people` people walking, sitting, smoking and waving round it: their
// animators' two layers with their fades, headless (the window's figure is in window_bench).
void BM_BoardWithPeopleFrame(benchmark::State& state) {
  engine::ManualThreadPool searches;
  engine::Time clock;
  app::SceneSession session(TESSARO_SCENES_DIR, clock);
  session.AddSetupStep([&searches](engine::Scene& scene) {
    app::ApplySides(scene, {false, true});
    app::UseSearchPool(scene, searches);
  });
  bench::ActivateBoardWithPeople(session, clock, static_cast<int>(state.range(0)));
  for (int frame = 0; frame < 120; ++frame) session.loop().RunFrame(kFrameTime);
  const bench::AllocationCount counted;
  for (auto _ : state) session.loop().RunFrame(kFrameTime);
  state.counters["allocations_per_frame"] = benchmark::Counter(
      static_cast<double>(counted.made()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BoardWithPeopleFrame)->Arg(30)->ArgName("people")->Unit(benchmark::kMicrosecond);

// One iteration is a whole match on the machine's worker threads; the counters give its longest
// frame and its length.
void BM_LongestFrameOfAComputerMatch(benchmark::State& state) {
  double longest = 0.0;
  double frames = 0.0;
  double moves = 0.0;
  for (auto _ : state) {
    ComputerMatch match(engine::ThreadPool::Shared());
    while (!match.Over() && match.time() < kLongestMatch) {
      const auto start = std::chrono::steady_clock::now();
      match.Frame();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      longest = std::max(longest, took.count());
      ++frames;
    }
    moves += static_cast<double>(match.Moves());
  }
  const double matches = static_cast<double>(state.iterations());
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames_per_match"] = frames / matches;
  state.counters["moves_per_match"] = moves / matches;
}
BENCHMARK(BM_LongestFrameOfAComputerMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

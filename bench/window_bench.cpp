// Frames drawn by the OpenGL renderer at 1280 x 720, finished on the graphics side (glFinish), in
// a hidden window: SDL's offscreen driver without a display, an X window under xvfb-run. Last, the
// whole window frame of the board scene at rest, and of the board scene with thirty people round
// it, with their heap allocations counted.
//   ./build/release/bench/window_bench
//   xvfb-run -a ./build/release/bench/window_bench
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

#include "allocation_count.h"
#include "board_with_people.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/manual_thread_pool.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/frame_target.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/sdl_window.h"
#include "engine/window/window_session.h"
#include "match/game_manager.h"
#include "session/engine_setup.h"
#include "session/scene_session.h"
#include "session/sides.h"

namespace tessaro::engine {
namespace {

constexpr glm::ivec2 kSize{1280, 720};
constexpr float kFrameTime = 1.0f / 60.0f;

struct Context {
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
};

Context& SharedContext() {
  static Context context = [] {
    std::string problem;
    Context made;
    made.window = SdlWindow::Open({.title = "bench",
                                   .width = kSize.x,
                                   .height = kSize.y,
                                   .visible = false,
                                   .vsync = false,
                                   .offscreenFallback = true},
                                  problem);
    if (made.window) {
      made.renderer =
          GlRenderer::Create(TESSARO_SCENES_DIR, DefaultFontFile(), Log::Shared(), problem);
    }
    if (!made.renderer) std::fprintf(stderr, "no renderer: %s\n", problem.c_str());
    return made;
  }();
  return context;
}

std::shared_ptr<Material> Colour(const char* name, Color color) {
  return std::make_shared<Material>(Material{name, color, "", nullptr});
}

// A board with `coins` coins on it, each with a material of its own, under a sun and a title.
std::unique_ptr<Scene> CoinField(int coins) {
  auto scene = std::make_unique<Scene>("Bench");
  GameObject& eye = scene->CreateObject("Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0, 14, -16});
  eye.transform().LookAt(glm::vec3(0.0f));
  eye.AddComponent<Camera>()->fieldOfView = 50;
  GameObject& sun = scene->CreateObject("Sun");
  sun.transform().SetEulerAngles({50, -30, 0});
  sun.AddComponent<Light>();
  auto* board = scene->CreateObject("Board").AddComponent<MeshRenderer>();
  board->size = {20, 0.3f, 20};
  board->sharedMaterials.push_back(Colour("wood", {0.8f, 0.6f, 0.4f, 1}));
  const auto white = Colour("white", {1, 1, 1, 1});
  const auto black = Colour("black", {0.05f, 0.05f, 0.05f, 1});
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(coins))));
  for (int i = 0; i < coins; ++i) {
    GameObject& coin = scene->CreateObject("Coin");
    coin.transform().SetPosition(
        {(i % side - side / 2) * 0.9f, 0.3f, (i / side - side / 2) * 0.9f});
    auto* renderer = coin.AddComponent<MeshRenderer>();
    renderer->mesh = MeshKind::cylinder;
    renderer->size = {0.7f, 0.15f, 0.7f};
    renderer->sharedMaterials.push_back(i % 2 ? white : black);
    renderer->material();  // each coin colours its own instance
  }
  GameObject& title = scene->CreateObject("Title");
  title.transform().SetPosition({0, 4, 4});
  title.AddComponent<TextMesh>()->text = "Tessaro";
  return scene;
}

void DrawFrames(benchmark::State& state, const Scene& scene, int samples) {
  Context& context = SharedContext();
  if (!context.renderer) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  FrameTarget target(samples);
  for (auto _ : state) {
    target.Bind(kSize);
    context.renderer->Draw(scene, kSize);
    target.Resolve();
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CoinField(benchmark::State& state) {
  const std::unique_ptr<Scene> scene = CoinField(static_cast<int>(state.range(0)));
  DrawFrames(state, *scene, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_CoinField)
    ->ArgsProduct({{100, 300}, {1, 4}})
    ->ArgNames({"coins", "samples"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The game's own board scene, as it stands after loading.
void BM_BoardScene(benchmark::State& state) {
  SharedContext();
  ComponentRegistry registry;
  app::RegisterComponentTypes(registry);
  Time clock;
  SceneManager scenes(registry, TESSARO_SCENES_DIR, clock);
  if (auto problem = scenes.LoadNow("Tessaro")) {
    state.SkipWithError(problem->c_str());
    return;
  }
  DrawFrames(state, *scenes.activeScene(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BoardScene)->Arg(4)->ArgName("samples")->Unit(benchmark::kMillisecond)->UseRealTime();

// Dear ImGui allocates through functions of its own rather than operator new; these count them.
std::atomic<std::uint64_t> imguiAllocations{0};

void CountImGuiAllocations() {
  ImGui::SetAllocatorFunctions(
      [](std::size_t size, void*) {
        imguiAllocations.fetch_add(1, std::memory_order_relaxed);
        return std::malloc(size);
      },
      [](void* memory, void*) { std::free(memory); });
}

// The game's own allocations so far: every operator new (the game, the standard library on its
// behalf, Dear ImGui's backends) and Dear ImGui's own. The OpenGL driver and SDL are C and
// allocate with malloc, which is not counted.
std::uint64_t OwnAllocationsSoFar() {
  return bench::AllocationsSoFar() + imguiAllocations.load(std::memory_order_relaxed);
}

// The board scene's session in a window of its own, as `tessaro window` runs it: the frame loop
// with the ImGui interface, the scene drawn with 4 samples, the interface over it, the swap. The
// computer plays black; white is a person who has not moved yet. It opens a window and an ImGui
// context of its own, so the benchmarks that use it run after those that share one.
class BoardWindow {
 public:
  BoardWindow() : session_(TESSARO_SCENES_DIR, clock_) {
    CountImGuiAllocations();
    window_ = WindowSession::Open({"bench", kSize.x, kSize.y, false, false}, TESSARO_SCENES_DIR,
                                  4, problem_);
    session_.AddSetupStep([this](Scene& scene) {
      window_->Prepare(scene);
      app::ApplySides(scene, {false, true});
      app::UseSearchPool(scene, searches_);
    });
  }

  // Why the window did not open; empty when it did.
  const std::string& problem() const { return problem_; }
  app::SceneSession& session() { return session_; }
  const Time& clock() const { return clock_; }
  void Frame() { window_->Run(session_.loop(), {1, kFrameTime, {}}, problem_); }

  // Settles for two seconds, then measures one frame an iteration with the game's own heap
  // allocations per frame.
  void Measure(benchmark::State& state) {
    for (int settle = 0; settle < 120; ++settle) Frame();
    const std::uint64_t start = OwnAllocationsSoFar();
    for (auto _ : state) Frame();
    const std::uint64_t made = OwnAllocationsSoFar() - start;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
  }

 private:
  std::string problem_;
  std::unique_ptr<WindowSession> window_;
  ManualThreadPool searches_;
  Time clock_;
  app::SceneSession session_;
};

// A whole window frame of the board scene at rest: every coin has landed and nothing changes from
// frame to frame but the idle animations. Such a frame should not touch the heap.
void BM_BoardFrameAtRestInWindow(benchmark::State& state) {
  BoardWindow board;
  if (!board.problem().empty()) return state.SkipWithError(board.problem().c_str());
  if (auto loadProblem = board.session().Load("Tessaro")) {
    return state.SkipWithError(loadProblem->c_str());
  }
  GameManager* game = nullptr;
  for (GameObject* object : board.session().scenes().activeScene()->AllObjectsInHierarchy()) {
    if (auto* found = object->GetComponent<GameManager>()) game = found;
  }
  while (game->currState != GameManager::GameState::RequestedMove) board.Frame();
  board.Measure(state);
}
BENCHMARK(BM_BoardFrameAtRestInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same window frame with `people` people round the board, walking, running, sitting, waving
// and so on: their animation (two layers each, with fades), their skinning on the graphics card
// and their shadows. The figure to watch is fps, at least 30 with thirty people.
void BM_BoardWithPeopleInWindow(benchmark::State& state) {
  BoardWindow board;
  if (!board.problem().empty()) return state.SkipWithError(board.problem().c_str());
  try {
    bench::ActivateBoardWithPeople(board.session(), board.clock(),
                                   static_cast<int>(state.range(0)));
  } catch (const SceneFileError& error) {
    return state.SkipWithError(error.what());
  }
  board.Measure(state);
}
BENCHMARK(BM_BoardWithPeopleInWindow)
    ->Arg(30)
    ->ArgName("people")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tessaro::engine

BENCHMARK_MAIN();

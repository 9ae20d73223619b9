// One headless frame of a scene of 500 objects: 100 roots with four children each, every object
// turning, every child drifting, and a tracker routine on every root; copies; teardown.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/demo_components.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace {

using namespace tessaro::engine;

std::unique_ptr<Scene> FiveHundredObjects() {
  auto scene = std::make_unique<Scene>("Bench");
  for (int root = 0; root < 100; ++root) {
    GameObject& parent = scene->CreateObject("Root");
    parent.transform().SetLocalPosition({static_cast<float>(root), 0, 0});
    parent.AddComponent<Spin>()->degreesPerSecond = 30.0f;
    parent.AddComponent<Tracker>()->interval = 1e9f;  // a routine that waits all the time
    for (int child = 0; child < 4; ++child) {
      GameObject& leaf = scene->CreateObject("Leaf", &parent);
      leaf.transform().SetLocalPosition({0, static_cast<float>(child), 1});
      leaf.AddComponent<Spin>();
      leaf.AddComponent<Drift>()->velocity = {0.1f, 0, 0};
    }
  }
  return scene;
}

void BM_HeadlessFrameOf500Objects(benchmark::State& state) {
  Time::Shared() = Time{};
  ComponentRegistry registry;
  SceneManager scenes(registry, ".", Time::Shared());
  scenes.Activate(FiveHundredObjects());
  FrameLoop loop(scenes, Time::Shared());
  loop.RunFrame(1.0f / 60.0f);  // every component started
  for (auto _ : state) loop.RunFrame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_HeadlessFrameOf500Objects)->Unit(benchmark::kMicrosecond);

void BM_Instantiate100ObjectTree(benchmark::State& state) {
  Time::Shared() = Time{};
  Scene scene("Bench");
  GameObject& original = scene.CreateObject("Template");
  for (int i = 0; i < 99; ++i) scene.CreateObject("Part", &original).AddComponent<Spin>();
  scene.Begin();
  for (auto _ : state) {
    GameObject& copy = scene.Instantiate(original);
    scene.DestroyImmediate(copy);
  }
}
BENCHMARK(BM_Instantiate100ObjectTree)->Unit(benchmark::kMicrosecond);

// Tearing down a scene of many roots, as when a big scene file is refused or a scene is left:
// every root's component hears OnDisable and OnDestroy.
void BM_TearDownFlatScene(benchmark::State& state) {
  Time::Shared() = Time{};
  const auto roots = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>("Bench");
    for (int root = 0; root < roots; ++root) scene->CreateObject("Root").AddComponent<Spin>();
    scene->Begin();
    state.ResumeTiming();
    scene.reset();
  }
  state.SetItemsProcessed(state.iterations() * roots);
}
BENCHMARK(BM_TearDownFlatScene)->Arg(10'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

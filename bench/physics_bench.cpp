// Physics and navigation costs: a second of bouncing bodies, one ray cast, one bake and a frame
// of walking agents.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "allocation_count.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_mesh_world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/rigid_body_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

// The two constants belong together: 50 steps of 0.02 make the one simulated second that the
// benchmarks run, so change both or neither.
constexpr float kStep = 0.02f;
constexpr int kStepsPerSecond = 50;

// A walled floor with `count` bouncy balls above it in a grid, dropped from different heights.
std::unique_ptr<Scene> BouncingBalls(int count) {
  auto scene = std::make_unique<Scene>("Bench");
  scene->Begin();
  const auto box = [&scene](const glm::vec3& position, const glm::vec3& size) {
    GameObject& object = scene->CreateObject("Box");
    object.transform().SetPosition(position);
    auto* collider = object.AddComponent<BoxCollider>();
    collider->size = size;
    collider->bounciness = 0.8f;
  };
  // The floor's top lies at y = 0 (centre -0.5, height 1), and the walls' inner faces stand 11.5
  // from the centre, outside the grid of balls, which ends at 9.
  box({0, -0.5f, 0}, {24, 1, 24});
  box({-12, 2, 0}, {1, 4, 24});
  box({12, 2, 0}, {1, 4, 24});
  box({0, 2, -12}, {24, 4, 1});
  box({0, 2, 12}, {24, 4, 1});
  for (int index = 0; index < count; ++index) {
    GameObject& ball = scene->CreateObject("Ball-" + std::to_string(index));
    // Ten columns by ten rows, 2 apart, with each further hundred raised by 2 and the remainder by
    // 7 varying the heights. Ball 123 starts at x = -3, z = -5 and y = 1 + 2 + 4 = 7. With 200
    // balls, two that share a column start 3 or 4 apart, so none overlap.
    const float x = static_cast<float>(index % 10) * 2.0f - 9.0f;
    const float z = static_cast<float>((index / 10) % 10) * 2.0f - 9.0f;
    const float y = 1.0f + static_cast<float>(index / 100) * 2.0f + static_cast<float>(index % 7);
    ball.transform().SetPosition({x, y, z});
    auto* sphere = ball.AddComponent<SphereCollider>();
    sphere->radius = 0.4f;
    sphere->bounciness = 0.8f;
    ball.AddComponent<RigidBody>()->SetVelocity({static_cast<float>(index % 3) - 1.0f, 0, 0});
  }
  return scene;
}

// Every iteration needs a fresh scene, as the balls would otherwise start where the last second
// left them. Building and destroying it happen with the clock paused, so only the steps are timed.
void BM_BouncingBodiesOneSecond(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = BouncingBalls(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    for (int step = 0; step < kStepsPerSecond; ++step) scene->physics().Step(kStep);
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BouncingBodiesOneSecond)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RaycastAmongBodies(benchmark::State& state) {
  auto scene = BouncingBalls(200);
  // One second of movement takes the balls out of their regular grid. The scene then stands still,
  // so every cast meets the same arrangement.
  for (int step = 0; step < kStepsPerSecond; ++step) scene->physics().Step(kStep);
  const Ray down{{0.5f, 20, 0.5f}, {0, -1, 0}};
  // Created after the setup, so that only allocations from the measured loop onward are counted.
  const bench::AllocationCount counted;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene->physics().Raycast(down, 100.0f, ~0u));
  }
  state.counters["allocations_per_cast"] = benchmark::Counter(
      static_cast<double>(counted.made()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RaycastAmongBodies)->Unit(benchmark::kMicrosecond);

// A 40 x 40 floor with a row of walls: the bake done when a scene loads.
std::unique_ptr<Scene> WalledFloor() {
  auto scene = std::make_unique<Scene>("Bench");
  scene->Begin();
  const auto source = [&scene](NavMeshArea area, const glm::vec3& position, const glm::vec3& size) {
    GameObject& object = scene->CreateObject("Source");
    object.transform().SetPosition(position);
    auto* marked = object.AddComponent<NavMeshSource>();
    marked->area = area;
    marked->size = size;
  };
  source(NavMeshArea::walkable, {0, -0.5f, 0}, {40, 1, 40});
  // Walls stand at x = -14 to 14, 4 apart, and alternate in z: even ones span -12 to 12, odd ones
  // -6 to 18. The floor reaches 20 each way, so there is a way round both ends of each wall.
  for (int wall = 0; wall < 8; ++wall) {
    source(NavMeshArea::obstacle, {-14.0f + 4.0f * static_cast<float>(wall), 1, (wall % 2) * 6.0f},
           {0.5f, 2, 24});
  }
  return scene;
}

void BM_BakeWalledFloor(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = WalledFloor();
    state.ResumeTiming();
    // This is the only timed expression, so the bake must take place inside it; touching the mesh
    // earlier in the iteration would move that cost out of the measurement. A new scene each time
    // keeps an earlier bake from being reused.
    benchmark::DoNotOptimize(NavMeshWorld::Of(*scene).mesh().empty());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BakeWalledFloor)->Unit(benchmark::kMillisecond);

// Times the navigation update alone, not a whole scene frame. Walkers start at x = -18 and head
// for x = 18 at the mirrored z, so their routes cross the line of every wall: walker 5 goes from z
// = -13 to z = 13. The remainder by 36 keeps starts and goals on the floor for any number of
// walkers.
void BM_FrameOfWalkingAgents(benchmark::State& state) {
  auto scene = WalledFloor();
  for (int index = 0; index < state.range(0); ++index) {
    GameObject& walker = scene->CreateObject("Walker");
    walker.transform().SetPosition({-18, 0, -18.0f + static_cast<float>(index % 36)});
    auto* agent = walker.AddComponent<NavMeshAgent>();
    agent->speed = 0.01f;  // keeps walking through every frame measured
    agent->SetDestination({18, 0, 18.0f - static_cast<float>(index % 36)});
  }
  for (auto _ : state) scene->navigation().Update(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOfWalkingAgents)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaro::engine

BENCHMARK_MAIN();

#include "engine/scene/frame_loop.h"

#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace tessaro::engine {

namespace {

// Calls `hook` on every enabled component of an active object, in the order the components were
// added. Components added meanwhile are called too.
template <class Hook>
void ForEachActiveComponent(Scene& scene, Hook hook) {
  const auto& components = scene.components();
  for (std::size_t index = 0; index < components.size(); ++index) {
    Component* component = components[index];
    if (component != nullptr && component->isActiveAndEnabled()) hook(*component);
  }
}

// Calls `hook` on every started component that is enabled on an active object, in the order
// the components were added. Components added meanwhile wait for their Start.
template <class Hook>
void CallStarted(Scene& scene, Hook hook) {
  ForEachActiveComponent(scene, [&hook](Component& component) {
    if (component.started()) hook(component);
  });
}

}  // namespace

void FrameLoop::StartNewComponents(Scene& scene) {
  ForEachActiveComponent(scene, [](Component& component) {
    if (component.started_) return;
    component.started_ = true;
    component.Start();
  });
}

FrameLoop::FrameLoop(SceneManager& scenes, Time& clock) : scenes_(scenes), clock_(clock) {}

void FrameLoop::RunFrames(int count, float unscaledDeltaTime) {
  for (int frame = 0; frame < count; ++frame) RunFrame(unscaledDeltaTime);
}

void FrameLoop::RunFrame(float unscaledDeltaTime) {
  clock_.Advance(unscaledDeltaTime);
  if (hooks_.input) hooks_.input();
  Scene* scene = scenes_.activeScene();
  if (scene != nullptr) {
    RunFixedSteps(*scene);
    StartNewComponents(*scene);
    CallStarted(*scene, [](Component& c) { c.Update(); });
    scene->routines().ResumeDue();
    CallStarted(*scene, [](Component& c) { c.Animate(); });
    scene->navigation().Update(clock_.deltaTime);
    CallStarted(*scene, [](Component& c) { c.LateUpdate(); });
    if (hooks_.beginGui) hooks_.beginGui();
    CallStarted(*scene, [](Component& c) { c.OnGUI(); });
    if (hooks_.endGui) hooks_.endGui();
    scene->renderer().Render(*scene);
    scene->FlushDestroys();
  }
  scenes_.ApplyPendingLoad();
}

void FrameLoop::RunFixedSteps(Scene& scene) {
  fixedTimeDebt_ += clock_.deltaTime;
  const double step = clock_.fixedDeltaTime;
  if (step <= 0.0) return;
  int steps = 0;
  while (fixedTimeDebt_ >= step && steps < kMaxFixedStepsPerFrame) {
    CallStarted(scene, [](Component& c) { c.FixedUpdate(); });
    scene.physics().Step(clock_.fixedDeltaTime);
    fixedTimeDebt_ -= step;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) fixedTimeDebt_ = 0.0;
}

}  // namespace tessaro::engine

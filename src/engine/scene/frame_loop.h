#pragma once

#include <functional>
#include <utility>

namespace tessaro::engine {

class Scene;
class SceneManager;
struct Time;

// Runs frames of the active scene. One frame, in order:
//   1. the clock advances; the input hook runs
//   2. fixed steps: for each whole fixedDeltaTime of scaled time, FixedUpdate on every component,
//      then one physics step
//   3. Start for components that have not started
//   4. Update
//   5. routines that are due
//   6. the animation pass (Animate)
//   7. navigation agents move
//   8. LateUpdate
//   9. the GUI pass: begin hook, OnGUI on every component, end hook
//  10. render
//  11. deferred destroys, then a requested scene load
class FrameLoop {
 public:
  // The seams for the services around the scene: input is read first, the GUI backend brackets
  // the OnGUI calls. Unset hooks do nothing.
  struct Hooks {
    std::function<void()> input;
    std::function<void()> beginGui;
    std::function<void()> endGui;
  };

  // At most this many physics steps run in one frame; the rest of a long frame is dropped.
  static constexpr int kMaxFixedStepsPerFrame = 50;

  FrameLoop(SceneManager& scenes, Time& clock);

  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  void RunFrame(float unscaledDeltaTime);
  void RunFrames(int count, float unscaledDeltaTime);

 private:
  void RunFixedSteps(Scene& scene);
  static void StartNewComponents(Scene& scene);

  SceneManager& scenes_;
  Time& clock_;
  Hooks hooks_;
  double fixedTimeDebt_ = 0.0;
};

}  // namespace tessaro::engine

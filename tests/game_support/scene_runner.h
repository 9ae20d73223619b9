#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace tessaro::testing {

inline constexpr float kFrameTime = 0.02f;

// A scene built in code and then begun as if it had been loaded (every component wakes in
// hierarchy order), stepped by the engine's frame loop on a clock of its own.
class SceneRunner {
 public:
  explicit SceneRunner(std::string sceneName = "Tessaro");
  virtual ~SceneRunner() = default;

  engine::Scene& scene() const { return *scene_; }
  engine::SceneManager& manager() { return manager_; }
  engine::GameObject& Create(std::string name, engine::GameObject* parent = nullptr) {
    return scene_->CreateObject(std::move(name), parent);
  }

  // Takes a scene built elsewhere (on this runner's clock) in place of the one built in code.
  void Replace(std::unique_ptr<engine::Scene> scene) {
    pending_ = std::move(scene);
    scene_ = pending_.get();
  }
  void Begin() { manager_.Activate(std::move(pending_)); }
  // What runs around the scene in every frame: the input, the GUI pass.
  void SetHooks(engine::FrameLoop::Hooks hooks) { loop_.SetHooks(std::move(hooks)); }
  void Frame(float dt = kFrameTime) { loop_.RunFrame(dt); }
  void Frames(int count, float dt = kFrameTime) { loop_.RunFrames(count, dt); }
  void RunFor(float seconds, float dt = kFrameTime);
  // Runs frames until `done` holds, for at most `seconds` of scene time; whether it held.
  bool RunUntil(const std::function<bool()>& done, float seconds, float dt = kFrameTime);

  engine::Time clock;

 private:
  engine::ComponentRegistry registry_;
  engine::SceneManager manager_{registry_, ".", clock};
  engine::FrameLoop loop_{manager_, clock};
  std::unique_ptr<engine::Scene> pending_;
  engine::Scene* scene_;
};

}  // namespace tessaro::testing

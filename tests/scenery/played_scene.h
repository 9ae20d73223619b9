#pragma once

#include <memory>

#include "engine/input/scripted_input.h"
#include "engine/ui/recording_ui.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro::testing {

// A scene built in code and played as the window plays it: every frame begins with the shared
// input, fed from `input`, and the GUI pass draws into `ui`. Frames are a 60th of a second.
class PlayedScene : public SceneRunner {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  PlayedScene();
  ~PlayedScene() override;

  // Queues one frame of events and runs it.
  void Play(std::vector<engine::InputEvent> events);
  void Quiet(int frames = 1);

  std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
  std::shared_ptr<engine::RecordingUi> ui = std::make_shared<engine::RecordingUi>();
};

}  // namespace tessaro::testing

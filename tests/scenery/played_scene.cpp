/*
 * Puts a scripted input and a recording GUI behind the engine's shared services, so that a test
 * drives frames with lists of events. The constructor installs both with their frame hooks, and
 * the destructor detaches them, since the shared services outlive the scene.
 */
#include "played_scene.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/ui/gui.h"

namespace tessaro::testing {

PlayedScene::PlayedScene() {
  engine::Input::Shared().SetSource(input);
  engine::Gui::Shared().SetBackend(ui);
  SetHooks({.input = [] { engine::Input::Shared().BeginFrame(); },
            .beginGui = [] { engine::Gui::Shared().BeginFrame(); },
            .endGui = [] { engine::Gui::Shared().EndFrame(); }});
}

PlayedScene::~PlayedScene() {
  // Held buttons and keys would carry over into the next test's input.
  input->Frame({engine::PointerReleased{0, {}}, engine::KeyReleased{engine::KeyCode::E}});
  // Takes in the queued releases while the scripted source is still set.
  engine::Input::Shared().BeginFrame();
  engine::Input::Shared().SetSource(nullptr);
  engine::Gui::Shared().SetBackend(std::make_shared<engine::RecordingUi>());
}

void PlayedScene::Play(std::vector<engine::InputEvent> events) {
  input->Frame(std::move(events));
  Frame(kFrame);
}

void PlayedScene::Quiet(int frames) {
  for (int i = 0; i < frames; ++i) Play({});
}

}  // namespace tessaro::testing

/*
 * Start subscribes Load to the button beside it, tied to this component's lifetime; without a
 * button, only a direct call loads the scene.
 */
#include "scenery/load_scene_on_click.h"

#include "engine/scene/component_listener.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace tessaro {

void LoadSceneOnClick::Start() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(engine::CallWhileAlive(this, &LoadSceneOnClick::Load));
  }
}

void LoadSceneOnClick::Load() {
  scene().LoadScene(sceneName);
}

}  // namespace tessaro

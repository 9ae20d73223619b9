/*
 * Start hooks ReloadLevel to the button beside it, if there is one, and ReloadLevel loads the
 * scene by its own name.
 */
#include "presentation/reload_on_click.h"

#include "engine/scene/component_listener.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace tessaro {

void ReloadOnClick::Start() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(engine::CallWhileAlive(this, &ReloadOnClick::ReloadLevel));
  }
}

void ReloadOnClick::ReloadLevel() {
  scene().LoadScene(scene().name());
}

}  // namespace tessaro

/*
 * Connects one click sound to the controls by walking the scene's roots once, in Awake; buttons
 * and toggles created later are not connected here.
 */
#include "presentation/control_clicks.h"

#include "engine/scene/component_listener.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace tessaro {

void ControlClicks::Awake() {
  for (engine::GameObject* root : scene().roots()) {
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
      button->onClick.AddListener(engine::CallWhileAlive(this, &ControlClicks::Click));
    }
    for (engine::Toggle* toggle : root->GetComponentsInChildren<engine::Toggle>(true)) {
      // The toggle's event carries a bool that Click does not take, so the lambda drops it.
      toggle->onValueChanged.AddListener(
          [click = engine::CallWhileAlive(this, &ControlClicks::Click)](bool) { click(); });
    }
  }
}

void ControlClicks::Click() {
  if (click) click->Play();
}

}  // namespace tessaro

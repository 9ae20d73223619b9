/*
 * Hooks a button's click to setting one target object active or inactive, for as long as the
 * component lives.
 */
#include "shell/activate_on_click.h"

#include "engine/scene/component_listener.h"
#include "engine/ui/button.h"

namespace tessaro {

void ActivateOnClick::Start() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(engine::CallWhileAlive(this, &ActivateOnClick::Activate));
  }
}

void ActivateOnClick::Activate() {
  if (target) target->SetActive(active);
}

}  // namespace tessaro

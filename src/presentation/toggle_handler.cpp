/*
 * Start subscribes to the toggle on its object, if any, and each change is raised again as
 * toggleChanged.
 */
#include "presentation/toggle_handler.h"

#include "engine/scene/component_listener.h"

namespace tessaro {

void ToggleHandler::Start() {
  tog = GetComponent<engine::Toggle>();
  if (tog) {
    tog->onValueChanged.AddListener(
        engine::CallWhileAlive(this, &ToggleHandler::ToggleValueChanged));
  }
}

void ToggleHandler::ToggleValueChanged(bool newVal) {
  // newVal counts only when there is no toggle to ask.
  toggleChanged.Invoke(tog ? tog->isOn : newVal);
}

}  // namespace tessaro

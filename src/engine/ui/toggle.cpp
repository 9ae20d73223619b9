/*
 * Routes the player's flip through SetIsOn, which stores the state before raising the event, so
 * listeners that read isOn see the new value.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/gui.h"

namespace tessaro::engine {

void Toggle::SetIsOn(bool value) {
  if (value == isOn) return;
  isOn = value;
  onValueChanged.Invoke(isOn);
}

void Toggle::OnGUI() {
  if (Gui::Shared().Toggle(View(), isOn) && interactable) SetIsOn(!isOn);
}

}  // namespace tessaro::engine

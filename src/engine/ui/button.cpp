/*
 * Sends the player's presses through Press, so they meet the same checks as presses by code.
 */
#include "engine/ui/button.h"

#include "engine/ui/gui.h"

namespace tessaro::engine {

void Button::Press() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnGUI() {
  if (Gui::Shared().Button(View())) Press();
}

}  // namespace tessaro::engine

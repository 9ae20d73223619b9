#pragma once

#include "core/game_event.h"
#include "engine/ui/selectable.h"

namespace tessaro::engine {

// An on/off switch. Every change of isOn through SetIsOn, by the player or by code, raises
// onValueChanged with the new state; the player can flip it only while it is interactable.
class Toggle : public Selectable {
 public:
  bool isOn = false;
  GameEvent<bool> onValueChanged;

  template <class Visit>
  void Fields(Visit& v) {
    Selectable::Fields(v);
    v("isOn", isOn);
    v("onValueChanged", onValueChanged);
  }

  // Sets the state; raises onValueChanged when it changed.
  void SetIsOn(bool value);

  // Draws the toggle and carries out the player's flip.
  void OnGUI() override;
};

}  // namespace tessaro::engine

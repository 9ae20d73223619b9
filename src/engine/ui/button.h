#pragma once

#include "core/game_event.h"
#include "engine/ui/selectable.h"

namespace tessaro::engine {

// A push button. Pressing it, while it is interactable and its object is active, raises onClick.
class Button : public Selectable {
 public:
  GameEvent<> onClick;

  template <class Visit>
  void Fields(Visit& v) {
    Selectable::Fields(v);
    v("onClick", onClick);
  }

  // A press, by the player or by code: raises onClick unless the button cannot be used now.
  void Press();

  // Draws the button and carries out the player's press.
  void OnGUI() override;
};

}  // namespace tessaro::engine

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_backend.h"

namespace tessaro::engine {

// What buttons and toggles share: where they are on the screen, their label, and whether the
// player can use them. A control that is not interactable is drawn greyed and ignores the player.
class Selectable : public Component {
 public:
  bool interactable = true;
  Rect rect;
  std::string label;

  template <class Visit>
  void Fields(Visit& v) {
    v("interactable", interactable);
    v("rect", rect);
    v("label", label);
  }

 protected:
  Selectable() = default;
  // The control as the backend draws it this frame.
  ControlView View() const;
};

}  // namespace tessaro::engine

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/screen_layout.h"
#include "engine/ui/ui_backend.h"

namespace tessaro::engine {

// What buttons and toggles share: where they are on the screen (a rectangle at the reference size,
// measured from a corner or edge of the screen, scaled with it), their label, and whether the
// player can use them. A control that is not interactable is drawn greyed and ignores the player.
class Selectable : public Component {
 public:
  bool interactable = true;
  Rect rect;
  ScreenAnchor anchor = ScreenAnchor::topLeft;
  std::string label;

  template <class Visit>
  void Fields(Visit& v) {
    v("interactable", interactable);
    v("rect", rect);
    v("anchor", anchor);
    v("label", label);
  }

  // Where the control is drawn on the screen of the shared interface (Gui::Layout).
  Rect ScreenRect() const;

 protected:
  Selectable() = default;
  // The control as the backend draws it this frame.
  ControlView View() const;
};

}  // namespace tessaro::engine

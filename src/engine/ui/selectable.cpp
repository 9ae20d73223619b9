/*
 * Builds a ControlView that borrows the label's characters, so it should be used at once, not
 * stored.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/gui.h"

namespace tessaro::engine {

ControlView Selectable::View() const {
  return {gameObject().name, this, ScreenRect(), label, interactable};
}

Rect Selectable::ScreenRect() const {
  return Placed(rect, anchor, Gui::Shared().Layout());
}

}  // namespace tessaro::engine

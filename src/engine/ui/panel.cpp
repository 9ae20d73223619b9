/*
 * Places the rectangle anew at each draw, so a changed screen layout takes effect without further
 * work.
 */
#include "engine/ui/panel.h"

#include "engine/ui/gui.h"

namespace tessaro::engine {

void Panel::OnGUI() {
  Gui& gui = Gui::Shared();
  gui.Panel(Placed(rect, anchor, gui.Layout()));
}

}  // namespace tessaro::engine

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/screen_layout.h"

namespace tessaro::engine {

// The background of a group of controls, placed on the screen as a control is (Selectable); the
// controls drawn after it appear on it.
class Panel : public Component {
 public:
  Rect rect;
  ScreenAnchor anchor = ScreenAnchor::topLeft;

  template <class Visit>
  void Fields(Visit& v) {
    v("rect", rect);
    v("anchor", anchor);
  }

  void OnGUI() override;
};

}  // namespace tessaro::engine

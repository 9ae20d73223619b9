#pragma once

#include "core/game_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/toggle.h"

namespace tessaro {

// Turns the toggle on its object into a bool event, raised with the toggle's state whenever it
// changes; its listeners are wired in the scene.
class ToggleHandler : public engine::Component {
 public:
  using ValueChangeEvent = GameEvent<bool>;

  ValueChangeEvent toggleChanged;
  engine::ComponentRef<engine::Toggle> tog;

  template <class Visit>
  void Fields(Visit& v) {
    v("toggleChanged", toggleChanged);
  }

  // Raises toggleChanged with the state read from the toggle itself.
  void ToggleValueChanged(bool newVal);

  void Start() override;
};

}  // namespace tessaro

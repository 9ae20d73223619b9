#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

// Switches an object on or off when the button on its own object is pressed: a panel shown by
// one control and hidden by another, without code of its own.
class ActivateOnClick : public engine::Component {
 public:
  engine::ObjectRef target;
  bool active = true;  // what the target becomes

  template <class Visit>
  void Fields(Visit& v) {
    v("target", target);
    v("active", active);
  }

  void Activate();

  void Start() override;
};

}  // namespace tessaro

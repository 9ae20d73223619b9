#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tessaro {

// Removes its object `seconds` after it starts: for short-lived effects such as a burst, so that
// nothing of them is left behind.
class RemoveAfterTime : public engine::Component {
 public:
  float seconds = 1.0f;

  template <class Visit>
  void Fields(Visit& v) {
    v("seconds", seconds);
  }

  void Start() override;

 private:
  engine::Routine RemoveLater();
};

}  // namespace tessaro

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tessaro {

// Holds a routine that switches the character's animator on after a delay. Nothing starts it
// by itself; whoever wants a character to come alive late starts it.
class SetAnimatorActiveDelay : public engine::Component {
 public:
  float delay = 5.0f;  // seconds

  template <class Visit>
  void Fields(Visit& v) {
    v("delay", delay);
  }

  // Waits `wait` seconds, then switches on the animator of this object.
  engine::Routine StartAnim(float wait);
};

}  // namespace tessaro

/*
 * Waits, and only then looks up this object's animator, doing nothing if there is none.
 */
#include "scenery/set_animator_active_delay.h"

#include "engine/anim/animator.h"

namespace tessaro {

engine::Routine SetAnimatorActiveDelay::StartAnim(float wait) {
  co_await engine::WaitSeconds{wait};
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

}  // namespace tessaro

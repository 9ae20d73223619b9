#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/routine.h"
#include "scenery/animation_codes.h"

namespace tessaro {

// A cop who comes running when the scene starts and, 2.2 seconds later, stops, draws the pistol
// and aims and shoots for the rest of the scene.
class RunningCop : public engine::Component {
 public:
  engine::ComponentRef<engine::Animator> ani;
  engine::ObjectRef gun;  // the pistol prop, shown when the aim begins

  template <class Visit>
  void Fields(Visit& v) {
    v("ani", ani);
    v("gun", gun);
  }

  // Waits `delay` seconds, then plays the two codes with the pistol shown.
  engine::Routine StartAnim(float delay, ArmAnims armAnim, LegAnims legAnim);

  void Start() override;
};

}  // namespace tessaro

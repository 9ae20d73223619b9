#include "scenery/stadion_gues.h"

#include "engine/anim/animator.h"
#include "scenery/animation_codes.h"

namespace tessaro {

void StadionGues::SetLegs() {
  if (sitting) WriteLegs(ani, CodeOf(LegAnims::sit));
}

// The guest's model may carry its animator on the object that holds this component or on a
// child (the model's root below a placing object).
void StadionGues::Start() {
  ani = GetComponentInChildren<engine::Animator>();
  SetLegs();
}

}  // namespace tessaro

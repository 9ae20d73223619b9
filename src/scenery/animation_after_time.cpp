/*
 * Counts frame time up from a random start and, once rate is reached, writes both codes again on
 * every frame.
 */
#include "scenery/animation_after_time.h"

#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"

namespace tessaro {

void AnimationAfterTime::ActivateAnim() {
  WriteArms(ani, 0);
  WriteArms(ani, CodeOf(armAnim));
  WriteLegs(ani, 0);
  WriteLegs(ani, CodeOf(legAnim));
}

void AnimationAfterTime::Start() {
  // With rate 4 and a start of 1.5, the codes come after 2.5 seconds.
  currTime = engine::Random::Shared().Range(0.0f, rate);
}

void AnimationAfterTime::Update() {
  if (rate < 0.0f) return;
  currTime += scene().clock().deltaTime;
  if (currTime >= rate) ActivateAnim();
}

}  // namespace tessaro

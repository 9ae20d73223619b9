#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "scenery/animation_codes.h"

namespace tessaro {

// Puts a character into one arm code and one leg code once `rate` seconds have passed (counted
// from a random point of the first interval, so that a crowd does not change all at once), and
// holds them there from then on.
class AnimationAfterTime : public engine::Component {
 public:
  engine::ComponentRef<engine::Animator> ani;
  ArmAnims armAnim{};
  ArmAnims legAnim{};  // named with the arm codes; its number goes to "legs"
  float rate = -1.0f;  // seconds; negative: never

  template <class Visit>
  void Fields(Visit& v) {
    v("ani", ani);
    v("armAnim", armAnim);
    v("legAnim", legAnim);
    v("rate", rate);
  }

  void ActivateAnim();

  void Start() override;
  void Update() override;

 private:
  float currTime = 0.0f;  // never reset: once reached, the codes are written every frame
};

}  // namespace tessaro

#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/routine.h"

namespace tessaro {

// A ball of the toy pen. It starts with a random colour and a random push; a tap bursts it, and
// up to a second later a fresh copy of it drops in at the pen's centre.
class Bouncer : public engine::Component {
 public:
  engine::ObjectRef bouncerExplosion;  // the burst left where it was tapped
  engine::ComponentRef<engine::RigidBody> rb;

  template <class Visit>
  void Fields(Visit& v) {
    v("bouncerExplosion", bouncerExplosion);
  }

  // Waits up to `delay` seconds, then puts a fresh copy of this bouncer in the pen and removes
  // this one.
  engine::Routine AiDone(float delay);

  void Start() override;
  void OnTap() override;

 private:
  // Where every replacement appears, in world space.
  static constexpr glm::vec3 kReplacementPosition{0.0f, 0.0f, 10.0f};
  static constexpr float kReplacementDelay = 1.0f;

  void Burst();
  // Shows or hides the ball and makes it tappable or not.
  static void SetLive(engine::GameObject& bouncer, bool live);
};

}  // namespace tessaro

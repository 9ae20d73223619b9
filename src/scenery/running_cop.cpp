/*
 * Sets arms and legs running at once, then leaves the change to a routine that waits, writes the
 * aiming and standing codes and shows the gun if one is set.
 */
#include "scenery/running_cop.h"

namespace tessaro {

namespace {
constexpr float kRunSeconds = 2.2f;
}  // namespace

void RunningCop::Start() {
  WriteArms(ani, CodeOf(ArmAnims::run));
  WriteLegs(ani, CodeOf(LegAnims::run));
  StartRoutine(StartAnim(kRunSeconds, ArmAnims::glockAimShoot, LegAnims::Idle));
}

engine::Routine RunningCop::StartAnim(float delay, ArmAnims armAnim, LegAnims legAnim) {
  co_await engine::WaitSeconds{delay};
  WriteArms(ani, CodeOf(armAnim));
  WriteLegs(ani, CodeOf(legAnim));
  if (gun) gun->SetActive(true);
}

}  // namespace tessaro

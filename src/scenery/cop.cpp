/*
 * Smoking is written at the start; taps then write a rising counter.
 */
#include "scenery/cop.h"

#include "scenery/animation_codes.h"

namespace tessaro {

void Cop::Start() {
  WriteArms(ani, CodeOf(ArmAnims::smoking));
}

void Cop::OnTap() {
  WriteArms(ani, currArms);
  ++currArms;
}

}  // namespace tessaro

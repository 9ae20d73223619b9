#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

// A cop who stands and smokes, and shows another arm code each time the player taps him: 0, 1,
// 2 and on, without end (a number that names no code is written as it is).
class Cop : public engine::Component {
 public:
  engine::ComponentRef<engine::Animator> ani;
  std::int32_t currArms = 0;  // written by the next tap

  template <class Visit>
  void Fields(Visit& v) {
    v("ani", ani);
    v("currArms", currArms);
  }

  void Start() override;
  void OnTap() override;
};

}  // namespace tessaro

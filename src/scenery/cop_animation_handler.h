#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "scenery/animation_codes.h"

namespace tessaro {

// Keeps a standing character busy: every `switchTime` seconds or a little later it picks an arm
// code and a leg code at random from its lists and shows the hand prop of the arm code (a
// cigarette, the pistol, the axe or the crowbar), or none.
class CopAnimationHandler : public engine::Component {
 public:
  engine::ComponentRef<engine::Animator> ani;
  std::vector<ArmAnims> armAnimations;
  std::vector<LegAnims> legAnimations;
  engine::ObjectRef cigarette;
  engine::ObjectRef glock;
  engine::ObjectRef axe;
  engine::ObjectRef crowbar;
  float switchTime = 0.0f;  // seconds; each switch waits up to half as long again
  bool randomMoves = true;  // false freezes the codes and the prop

  template <class Visit>
  void Fields(Visit& v) {
    v("ani", ani);
    v("armAnimations", armAnimations);
    v("legAnimations", legAnimations);
    v("cigarette", cigarette);
    v("glock", glock);
    v("axe", axe);
    v("crowbar", crowbar);
    v("switchTime", switchTime);
    v("randomMoves", randomMoves);
  }
  std::optional<std::string> Problem() const;

  // Shows the prop that `anim` holds in its hand and hides the others.
  void SetProps(ArmAnims anim);
  void HideAllProps();

  void Start() override;
  void Update() override;

 private:
  void Switch();
  engine::ObjectRef PropOf(ArmAnims anim) const;

  float currTime = 0.0f;  // since the last switch
};

}  // namespace tessaro

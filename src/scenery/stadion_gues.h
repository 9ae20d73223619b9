#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro::engine {
class Animator;
}

namespace tessaro {

// A stadium guest: seated from the scene start, unless `sitting` is off.
class StadionGues : public engine::Component {
 public:
  bool sitting = true;

  template <class Visit>
  void Fields(Visit& v) {
    v("sitting", sitting);
  }

  void SetLegs();

  void Start() override;

 private:
  engine::ComponentRef<engine::Animator> ani;  // the guest's own: on this object or below it
};

}  // namespace tessaro

#pragma once

#include "engine/scene/component.h"

namespace tessaro {

// Offers the operation "DestroyObject", which switches its object off (it stays in the scene):
// an animation event at the end of a clip hides what the clip has shown.
class DestroyAfterAnimation : public engine::Component {
 public:
  void DestroyObject() { gameObject().SetActive(false); }
};

}  // namespace tessaro

#pragma once

#include "engine/scene/component.h"

namespace tessaro::engine {

class NavMeshAgent;

// For headless runs and demos: sends the agent on its object to `target` when it starts, and
// writes to the log when it sets out and when it arrives.
class WalkToTarget : public Component {
 public:
  ObjectRef target;

  template <class Visit>
  void Fields(Visit& v) {
    v("target", target);
  }

  void Start() override;
  void Update() override;

 private:
  ComponentRef<NavMeshAgent> agent_;
  bool walking_ = false;
};

}  // namespace tessaro::engine

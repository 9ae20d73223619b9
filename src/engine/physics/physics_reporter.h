#pragma once

#include "engine/scene/component.h"

namespace tessaro::engine {

// Writes what happens to its object to the log, for headless runs and demos: taps, trigger
// contacts, and its position every `interval` seconds (never when 0).
class PhysicsReporter : public Component {
 public:
  float interval = 0.0f;

  template <class Visit>
  void Fields(Visit& v) {
    v("interval", interval);
  }

  void Update() override;
  void OnTap() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  double nextReport_ = 0.0;
};

}  // namespace tessaro::engine

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro::engine {
class Animator;
}

namespace tessaro {

// Shows or hides a side's thinking indicator through the animation parameter "Hide"; the
// animations do the showing and hiding.
class ThinkingText : public engine::Component {
 public:
  engine::ComponentRef<engine::Animator> ani;

  void ShowThinking() { SetHidden(false); }
  void HideThinking() { SetHidden(true); }

  void Start() override;

 private:
  void SetHidden(bool hidden);
};

}  // namespace tessaro

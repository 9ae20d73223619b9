#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/component.h"

namespace tessaro::testing {

// What a character's "arms" and "legs" were set to in one frame, kUnwritten where nothing wrote.
struct FrameCodes {
  double time = 0.0;
  std::int32_t arms = 0;
  std::int32_t legs = 0;
};

// Reads the two parameters of the animator on its object after each frame's writers and
// animation pass, and puts them back to kUnwritten, so that every frame shows only that frame's
// writes.
class ParameterWatch : public engine::Component {
 public:
  static constexpr std::int32_t kUnwritten = -1;

  std::vector<FrameCodes> frames;

  void Awake() override;
  void LateUpdate() override;

 private:
  void Clear();

  engine::ComponentRef<engine::Animator> ani;
};

// A controller with the two int parameters and no layers: the animator keeps what is written.
std::shared_ptr<engine::AnimatorController> CodesController();

}  // namespace tessaro::testing

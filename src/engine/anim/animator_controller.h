#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_parameters.h"

namespace tessaro::engine {

// When a state asks to become current: never on its own (none), when a trigger is set, or when a
// bool or integer parameter equals a value.
struct StateCondition {
  enum class Kind : int32_t { none, trigger, equals };
  Kind kind = Kind::none;
  std::string parameter;
  int32_t value = 0;  // for equals; a bool compares as 0 or 1

  // Whether the condition holds now; a trigger it relies on is consumed.
  bool TakeIfHolds(AnimatorParameters& parameters) const;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: the state poses nothing and never ends
  StateCondition condition;
  bool hold = false;  // a clip played once stays on its last frame instead of leaving the state
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  int32_t defaultState = 0;
};

struct AnimatorParameterDeclaration {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  int32_t value = 0;
};

// An animation state machine as scene data; every animator that uses it plays it on its own.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameterDeclaration> parameters;
  std::vector<AnimatorLayer> layers;
};

}  // namespace tessaro::engine

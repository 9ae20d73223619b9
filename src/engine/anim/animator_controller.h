#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_parameters.h"
#include "engine/scene/asset_ref.h"
#include "engine/scene/field_visitor.h"

namespace tessaro::engine {

std::span<const EnumEntry> EnumEntries(AnimatorParameterType);

// One state of a layer. It asks to become current when its trigger is set (using the trigger
// up), or when the bool or integer parameter `when` equals `equals` (a bool is 0 or 1); a state
// with neither is only ever the layer's default.
struct AnimatorState {
  std::string name;
  AssetRef<AnimationClip> clip;  // none: the state poses nothing and never ends
  std::string trigger;
  std::string when;
  std::int32_t equals = 1;
  bool hold = false;  // a clip played once stays on its last frame instead of leaving the state

  template <class Visit>
  void Fields(Visit& v) {
    v("name", name);
    v("clip", clip);
    v("trigger", trigger);
    v("when", when);
    v("equals", equals);
    v("hold", hold);
  }
  std::optional<std::string> Problem() const;

  // Whether the state asks to become current now; a trigger it relies on is used up.
  bool TakeIfAsked(AnimatorParameters& parameters) const;
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  std::string defaultState;  // a state's name; empty for the first state
  // The paths whose tracks the layer writes, each with everything below it ("Armature/Hips"
  // takes "Armature/Hips/Spine" too); empty for every track.
  std::vector<std::string> mask;
  // Seconds over which, when the layer changes state, what it last wrote passes into the new
  // state's pose; 0 switches at once.
  float fade = 0.0f;

  template <class Visit>
  void Fields(Visit& v) {
    v("name", name);
    v("states", states);
    v("default", defaultState);
    v("mask", mask);
    v("fade", fade);
  }
  std::optional<std::string> Problem() const;

  // The index of the default state (0 when the name matches no state).
  std::int32_t DefaultIndex() const;
  // Whether the layer writes a track of this path.
  bool Writes(std::string_view path) const;
};

struct AnimatorParameterDeclaration {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  std::int32_t value = 0;  // at the start; a bool is 0 or 1

  template <class Visit>
  void Fields(Visit& v) {
    v("name", name);
    v("type", type);
    v("value", value);
  }
};

// An animation state machine as scene data; every animator that uses it plays it on its own.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameterDeclaration> parameters;
  std::vector<AnimatorLayer> layers;

  template <class Visit>
  void Fields(Visit& v) {
    v("parameters", parameters);
    v("layers", layers);
  }
  // Parameters of distinct names, and states whose conditions name a declared parameter of a
  // fitting type.
  std::optional<std::string> Problem() const;
};

}  // namespace tessaro::engine

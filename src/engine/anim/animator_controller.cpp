/*
 * Holds the rules of a state machine: which state asks to become current, which tracks a layer may
 * write, and what makes the data unusable. The Problem methods return the first fault found, or
 * nothing. States and layers check what they can see alone, while the controller checks conditions
 * against the declared parameters. TakeIfAsked and DefaultIndex serve the playback, and Writes
 * serves the pose.
 */
#include "engine/anim/animator_controller.h"

#include <set>

#include "core/quoted.h"

namespace tessaro::engine {

std::span<const EnumEntry> EnumEntries(AnimatorParameterType) {
  // The numbers must match the enumerators' order, since the animator finds a type's name by
  // comparing values.
  static constexpr EnumEntry kEntries[] = {{"int", 0}, {"bool", 1}, {"trigger", 2}};
  return kEntries;
}

bool AnimatorState::TakeIfAsked(AnimatorParameters& parameters) const {
  // Asking has a side effect: a set trigger is cleared here, so call this only when the state will
  // be taken on a true answer.
  if (!trigger.empty()) return parameters.ConsumeTrigger(trigger);
  if (when.empty()) return false;
  auto type = parameters.TypeOf(when);
  if (!type || *type == AnimatorParameterType::Trigger) return false;
  return parameters.Get(when, *type) == equals;
}

std::optional<std::string> AnimatorState::Problem() const {
  if (name.empty()) return "a state needs a name";
  if (!trigger.empty() && !when.empty()) return "a state has a trigger or a \"when\", not both";
  return std::nullopt;
}

std::optional<std::string> AnimatorLayer::Problem() const {
  if (states.empty()) return "a layer needs at least one state";
  // Written as a negation so that NaN, which fails every comparison, is refused as well.
  if (!(fade >= 0.0f)) return "fade must not be negative";
  for (const std::string& branch : mask) {
    // Writes supplies the slash itself: with the branch "A/" it would look for a second slash
    // after it and miss "A/B".
    if (branch.starts_with('/') || branch.ends_with('/')) {
      return "mask " + Quoted(branch) + ": a path names objects as tracks do, \"A/B\"";
    }
  }
  std::set<std::string_view> names;
  for (const AnimatorState& state : states) {
    if (!names.insert(state.name).second) return "two states are named " + Quoted(state.name);
  }
  if (!defaultState.empty() && !names.contains(defaultState)) {
    return "the default " + Quoted(defaultState) + " names no state of the layer";
  }
  return std::nullopt;
}

namespace {

// What is wrong with the condition of `state`, given the declared parameters.
std::optional<std::string> ConditionProblem(const AnimatorState& state,
                                            const AnimatorParameters& declared) {
  // The trigger comes first, as in TakeIfAsked; a state with neither has nothing to check.
  const std::string& parameter = state.trigger.empty() ? state.when : state.trigger;
  if (parameter.empty()) return std::nullopt;
  std::optional<AnimatorParameterType> type = declared.TypeOf(parameter);
  std::string where = "state " + Quoted(state.name) + ": ";
  if (!type) return where + "no parameter " + Quoted(parameter) + " is declared";
  if (!state.trigger.empty() && *type != AnimatorParameterType::Trigger) {
    return where + Quoted(parameter) + " is not a trigger";
  }
  if (!state.when.empty() && *type == AnimatorParameterType::Trigger) {
    return where + "a trigger belongs in \"trigger\", not \"when\"";
  }
  if (!state.when.empty() && *type == AnimatorParameterType::Bool && state.equals != 0 &&
      state.equals != 1) {
    return where + "a bool equals 0 or 1";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> AnimatorController::Problem() const {
  AnimatorParameters declared;
  for (const AnimatorParameterDeclaration& parameter : parameters) {
    if (parameter.name.empty()) return "a parameter needs a name";
    // Must be asked before Declare, which would silently replace the earlier parameter.
    if (declared.TypeOf(parameter.name)) {
      return "two parameters are named " + Quoted(parameter.name);
    }
    declared.Declare(parameter.name, parameter.type, parameter.value);
  }
  for (const AnimatorLayer& layer : layers) {
    for (const AnimatorState& state : layer.states) {
      if (auto problem = ConditionProblem(state, declared))
        return "layer " + Quoted(layer.name) + ", " + *problem;
    }
  }
  return std::nullopt;
}

bool AnimatorLayer::Writes(std::string_view path) const {
  if (mask.empty()) return true;
  for (const std::string& branch : mask) {
    // Only whole names match: "Armature/Hips" has 13 characters, so "Armature/HipsLeft" fails
    // because its character 13 is 'L', not a slash. Equality is tested first, so a path that
    // passes starts_with is longer than the branch and the index is in range.
    if (branch.empty() || path == branch ||
        (path.starts_with(branch) && path[branch.size()] == '/')) {
      return true;
    }
  }
  return false;
}

std::int32_t AnimatorLayer::DefaultIndex() const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == defaultState) return static_cast<std::int32_t>(i);
  }
  // Also the answer for a layer without states, so callers must rule that out before indexing.
  return 0;
}

}  // namespace tessaro::engine

/*
 * A map from name to a typed integer, in which a lookup with the wrong type fails just like an
 * unknown name. Declare alone adds entries or changes their type; Set and ConsumeTrigger only
 * touch values.
 */
#include "engine/anim/animator_parameters.h"

namespace tessaro::engine {

void AnimatorParameters::Declare(const std::string& name, AnimatorParameterType type,
                                 int32_t value) {
  // Overwrites both type and value, so declaring a name again resets it.
  parameters_[name] = Parameter{type, value};
}

std::optional<AnimatorParameterType> AnimatorParameters::TypeOf(std::string_view name) const {
  auto found = parameters_.find(name);
  if (found == parameters_.end()) return std::nullopt;
  return found->second.type;
}

std::optional<int32_t> AnimatorParameters::Get(std::string_view name,
                                               AnimatorParameterType type) const {
  auto found = parameters_.find(name);
  if (found == parameters_.end() || found->second.type != type) return std::nullopt;
  return found->second.value;
}

bool AnimatorParameters::Set(std::string_view name, AnimatorParameterType type, int32_t value) {
  auto found = parameters_.find(name);
  if (found == parameters_.end() || found->second.type != type) return false;
  found->second.value = value;
  return true;
}

bool AnimatorParameters::ConsumeTrigger(std::string_view name) {
  auto found = parameters_.find(name);
  if (found == parameters_.end() || found->second.type != AnimatorParameterType::Trigger ||
      found->second.value == 0) {
    return false;
  }
  // Clearing on use makes a trigger serve one taker: when two states wait for it, the first to ask
  // gets it.
  found->second.value = 0;
  return true;
}

}  // namespace tessaro::engine

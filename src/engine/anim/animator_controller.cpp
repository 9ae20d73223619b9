#include "engine/anim/animator_controller.h"

namespace tessaro::engine {

std::span<const EnumEntry> EnumEntries(AnimatorParameterType) {
  static constexpr EnumEntry kEntries[] = {{"int", 0}, {"bool", 1}, {"trigger", 2}};
  return kEntries;
}

bool AnimatorState::TakeIfAsked(AnimatorParameters& parameters) const {
  if (!trigger.empty()) return parameters.ConsumeTrigger(trigger);
  if (when.empty()) return false;
  auto type = parameters.TypeOf(when);
  if (!type || *type == AnimatorParameterType::Trigger) return false;
  return parameters.Get(when, *type) == equals;
}

std::int32_t AnimatorLayer::DefaultIndex() const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == defaultState) return static_cast<std::int32_t>(i);
  }
  return 0;
}

}  // namespace tessaro::engine

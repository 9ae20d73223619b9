#include "engine/anim/animator_controller.h"

namespace tessaro::engine {

bool StateCondition::TakeIfHolds(AnimatorParameters& parameters) const {
  switch (kind) {
    case Kind::none:
      return false;
    case Kind::trigger:
      return parameters.ConsumeTrigger(parameter);
    case Kind::equals: {
      auto type = parameters.TypeOf(parameter);
      if (!type || *type == AnimatorParameterType::Trigger) return false;
      return parameters.Get(parameter, *type) == value;
    }
  }
  return false;
}

}  // namespace tessaro::engine

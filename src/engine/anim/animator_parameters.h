#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro::engine {

enum class AnimatorParameterType : int32_t { Integer, Bool, Trigger };

// The named values an animation state machine is driven by. Bools and triggers are stored as 0
// or 1; a trigger stays set until a state change uses it or it is reset.
class AnimatorParameters {
 public:
  // Adds a parameter, or replaces one of the same name.
  void Declare(const std::string& name, AnimatorParameterType type, int32_t value = 0);

  std::optional<AnimatorParameterType> TypeOf(std::string_view name) const;

  // The value of a parameter of the given type; none when there is no such parameter.
  std::optional<int32_t> Get(std::string_view name, AnimatorParameterType type) const;

  // Sets an existing parameter of the given type; false (and nothing changes) otherwise.
  bool Set(std::string_view name, AnimatorParameterType type, int32_t value);

  // Clears a set trigger and answers whether it was set.
  bool ConsumeTrigger(std::string_view name);

 private:
  struct Parameter {
    AnimatorParameterType type;
    int32_t value;
  };
  std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace tessaro::engine

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/field_visitor.h"

namespace tessaro::engine {

class Component;
class GameObject;

// A named operation of a component that a scene can call: from an animation event, a button, or
// a GameEvent wired in the scene file. It takes no argument or one of bool, int32, float,
// std::string or GameObject*.
struct ComponentAction {
  std::string name;
  const std::type_info* parameter = nullptr;  // nullptr: no argument
  // Calls the operation; `argument` points at a value of type `parameter` (ignored when none).
  std::function<void(Component& target, const void* argument)> call;
};

// What the engine knows about one component type: its scene-file name (empty until registered),
// how to make one, its field list and its named operations.
struct ComponentType {
  std::string name;
  std::string_view cppName;
  std::shared_ptr<Component> (*create)() = nullptr;
  void (*visitFields)(Component& component, FieldVisitor& visitor) = nullptr;
  std::optional<std::string> (*problem)(const Component& component) = nullptr;
  std::deque<ComponentAction> actions;  // a deque: wiring keeps pointers to actions

  const ComponentAction* FindAction(std::string_view actionName) const;
  // The registered name, or the C++ name when the type is not registered.
  std::string_view displayName() const;
};

// The one descriptor of component type T (made on first use; registration fills in the name and
// the actions).
template <class T>
ComponentType& ComponentTypeOf() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  static ComponentType type = [] {
    ComponentType made;
    made.cppName = field_detail::TypeNameOf<T>();
    if constexpr (!std::is_abstract_v<T>) {
      made.create = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
    }
    made.visitFields = [](Component& component, FieldVisitor& visitor) {
      if constexpr (HasFields<T>) static_cast<T&>(component).Fields(visitor);
    };
    made.problem = [](const Component& component) {
      return ProblemOf(static_cast<const T&>(component));
    };
    return made;
  }();
  return type;
}

// Turns a member function into a ComponentAction.
template <class T>
ComponentAction MakeAction(std::string name, void (T::*method)()) {
  ComponentAction action;
  action.name = std::move(name);
  action.call = [method](Component& target, const void*) { (static_cast<T&>(target).*method)(); };
  return action;
}

template <class T, class P>
ComponentAction MakeAction(std::string name, void (T::*method)(P)) {
  using Param = std::remove_cvref_t<P>;
  static_assert(std::is_same_v<Param, bool> || std::is_same_v<Param, std::int32_t> ||
                    std::is_same_v<Param, float> || std::is_same_v<Param, std::string> ||
                    std::is_same_v<Param, GameObject*>,
                "action arguments are bool, int32, float, std::string or GameObject*");
  ComponentAction action;
  action.name = std::move(name);
  action.parameter = &typeid(Param);
  action.call = [method](Component& target, const void* argument) {
    (static_cast<T&>(target).*method)(*static_cast<const Param*>(argument));
  };
  return action;
}

}  // namespace tessaro::engine

/*
 * Keeps the tables that lead from scene-file names to component types, from types to their
 * actions, and from record types to asset tables. Registration checks for conflicts and throws
 * std::logic_error before it stores anything, so a refused entry leaves the tables as they were.
 * Lookups return nullptr when nothing matches.
 */
#include "engine/scene/component_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

namespace tessaro::engine {

std::string_view field_detail::DemangledName(const char* mangled) {
  // Keyed by the pointer, not the text. Map entries do not move, so the returned views stay valid
  // as names are added; no lock guards the map, so calls must not overlap.
  static std::map<const char*, std::string> names;
  auto found = names.find(mangled);
  if (found != names.end()) return found->second;
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // Searches back from the first '<', so scopes inside template arguments are left alone:
  // "a::Box<b::C>" becomes "Box<b::C>". Without a '<' the search starts at the end.
  const std::size_t scope = name.rfind("::", name.find('<'));
  if (scope != std::string::npos) name.erase(0, scope + 2);
  return names.emplace(mangled, std::move(name)).first->second;
}

const ComponentAction* ComponentType::FindAction(std::string_view actionName) const {
  auto found = std::find_if(actions.begin(), actions.end(), [actionName](const ComponentAction& a) {
    return a.name == actionName;
  });
  return found != actions.end() ? &*found : nullptr;
}

std::string_view ComponentType::displayName() const {
  return name.empty() ? cppName : std::string_view(name);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto found = types_.find(name);
  return found != types_.end() ? found->second : nullptr;
}

void ComponentRegistry::Add(const std::string& name, ComponentType& type) {
  if (name.empty()) throw std::logic_error("a component type needs a name");
  const ComponentType* taken = Find(name);
  // Registering the same type again under the same name is allowed.
  if (taken != nullptr && taken != &type) {
    throw std::logic_error("two component types registered as \"" + name + "\"");
  }
  if (!type.name.empty() && type.name != name) {
    throw std::logic_error("component type \"" + type.name + "\" registered again as \"" + name +
                           "\"");
  }
  if (type.create == nullptr) {
    throw std::logic_error("component type \"" + name + "\" is abstract");
  }
  type.name = name;
  types_[name] = &type;
}

void ComponentRegistry::AddAction(ComponentType& type, ComponentAction action) {
  auto same = std::find_if(type.actions.begin(), type.actions.end(),
                           [&action](const ComponentAction& a) { return a.name == action.name; });
  // Replacing in place keeps pointers to the action valid, and existing wiring then calls the new
  // operation.
  if (same != type.actions.end()) {
    *same = std::move(action);
  } else {
    type.actions.push_back(std::move(action));
  }
}

void ComponentRegistry::AddAssetKind(AssetKind kind) {
  for (const AssetKind& known : assetKinds_) {
    // Refusing a repeated type as well as a repeated section leaves FindAssetKind at most one
    // match.
    if (known.section == kind.section || known.kind == kind.kind) {
      throw std::logic_error("asset table \"" + kind.section + "\" registered twice");
    }
    if (known.place && kind.place) {
      throw std::logic_error("asset tables \"" + known.section + "\" and \"" + kind.section +
                             "\" both place models; \"model\" names entries of one table");
    }
  }
  // Growth can move the elements, so pointers from FindAssetKind and placingKind hold only until
  // another table is registered.
  assetKinds_.push_back(std::move(kind));
}

const AssetKind* ComponentRegistry::placingKind() const {
  for (const AssetKind& known : assetKinds_) {
    if (known.place) return &known;
  }
  return nullptr;
}

const AssetKind* ComponentRegistry::FindAssetKind(std::type_index kind) const {
  for (const AssetKind& known : assetKinds_) {
    if (known.kind == kind) return &known;
  }
  return nullptr;
}

}  // namespace tessaro::engine

#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace tessaro::engine {

class Component;
class GameObject;

// Where each original of a copied tree went, for redirecting references into the copy.
struct CopyMap {
  std::map<const GameObject*, GameObject*> objects;
  std::map<const Component*, Component*> components;
  std::vector<std::pair<Component*, Component*>> componentPairs;  // in copying order
  std::set<const GameObject*> copies;
};

// Copies every listed field of `from` into `to` (two components of the same type).
void CopyFields(Component& from, Component& to);
// Points every object or component reference of `component` that names an original in `map` at
// its copy.
void RedirectReferences(Component& component, const CopyMap& map);

}  // namespace tessaro::engine

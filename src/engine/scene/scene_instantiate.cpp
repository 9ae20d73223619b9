// Scene::Instantiate: deep copies of object trees.
#include <utility>
#include <vector>

#include "engine/scene/event_wiring.h"
#include "engine/scene/field_copy.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {

namespace {

// Makes the objects and components of the copy (fields still at their defaults) and records
// where each original went.
void CopyStructure(Scene& scene, const GameObject& original, GameObject& copy, CopyMap& map) {
  map.objects[&original] = &copy;
  map.copies.insert(&copy);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.model = original.model;
  copy.madeByModel = original.madeByModel;
  Transform& placement = copy.transform();
  placement.SetLocalPosition(original.transform().localPosition());
  placement.SetLocalRotation(original.transform().localRotation());
  placement.SetLocalScale(original.transform().localScale());
  for (const auto& component : original.components()) {
    Component& made = copy.AddComponent(component->type());
    map.components[component.get()] = &made;
    map.componentPairs.emplace_back(component.get(), &made);
  }
  const std::vector<GameObject*> children = original.children();
  for (const GameObject* child : children) {
    if (map.copies.contains(child)) continue;  // the copy itself, when made under the original
    GameObject& childCopy = scene.CreateObject(child->name, &copy);
    childCopy.SetActive(child->activeSelf());
    CopyStructure(scene, *child, childCopy, map);
  }
}

}  // namespace

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
  GameObject& copy = CreateObject(original.name, parent);
  // The copy stays switched off while it is built, so that no component wakes up before all
  // fields are in place.
  copy.SetActive(false);
  CopyMap map;
  CopyStructure(*this, original, copy, map);
  for (const auto& [from, to] : map.componentPairs) {
    CopyFields(*from, *to);
    RedirectReferences(*to, map);
    to->SetEnabled(from->enabled());
    for (EventWiring wiring : from->eventWiring_) {
      auto redirected = map.components.find(wiring.target.getComponent());
      if (redirected != map.components.end()) wiring.target = ComponentRefBase(redirected->second);
      WireEvent(*to, std::move(wiring));
    }
  }
  for (const auto& [from, to] : map.componentPairs) to->OnCopied();
  if (parent == nullptr) {
    copy.transform().SetWorldPlacement(original.transform().position(),
                                       original.transform().rotation(),
                                       original.transform().lossyScale());
  }
  copy.SetActive(original.activeSelf());
  return copy;
}

}  // namespace tessaro::engine

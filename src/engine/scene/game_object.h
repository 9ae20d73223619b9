#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace tessaro::engine {

class Scene;

// A scene object: a name, a tag, a layer, an active flag, a place in the hierarchy, a Transform
// and the components it owns. Objects are made and destroyed through their Scene.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31; the scene maps layer names to numbers
  // Where a model placed by a scene file left its mark (docs/scene-format.md, "model"): on the
  // object that asked for it, the name of the "meshes" entry; on every object made from the
  // model's node tree, `madeByModel`. Copies keep both, so a writer can write them back.
  std::string model;
  bool madeByModel = false;

  GameObject(Scene& scene, std::string objectName);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool CompareTag(std::string_view otherTag) const { return tag == otherTag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Switches the object on or off; its components hear OnEnable/OnDisable (and Awake the first
  // time they become active).
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  // Moves the object under `newParent` (nullptr: to the scene's roots), as its last child. With
  // `worldPositionStays` the object keeps its world position, rotation and (as far as possible)
  // scale; otherwise it keeps its local values. A parent cannot become its own descendant: such a
  // request is ignored.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  // True for the object itself and every object below it.
  bool IsSelfOrDescendantOf(const GameObject& ancestor) const;
  // The descendant at a "/"-separated path of child names below this object, or nullptr.
  GameObject* FindChild(std::string_view path) const;

  template <class T>
  T* AddComponent();
  Component& AddComponent(const ComponentType& type);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Calls `visit` with every T on this object, in component order, without making a list.
  template <class T, class F>
  void ForEachComponent(F&& visit) const;
  // The first T on this object or below it, depth first, a parent before its children.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The first T on this object or its nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Calls the named operation (see ComponentRegistry actions) on every component of this object
  // that offers it, in component order. Returns whether any component did.
  bool SendMessage(std::string_view action) const;

  // Visits this object and its descendants depth first, a parent before its children.
  template <class F>
  void ForEachInHierarchy(F&& visit, bool includeInactive = true);

 private:
  friend class Scene;

  Component& Attach(std::shared_ptr<Component> component, const ComponentType& type);
  void RefreshActiveInHierarchy();
  // Delivers Awake/OnEnable or OnDisable after activeSelf or the parent changed.
  void UpdateActivation();
  bool ActiveFor(bool includeInactive) const { return includeInactive || activeInHierarchy_; }

  Scene* scene_;
  Transform transform_{*this};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  return static_cast<T*>(&Attach(std::make_shared<T>(), ComponentTypeOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  ForEachComponent<T>([&found](T& match) { found.push_back(&match); });
  return found;
}

template <class T, class F>
void GameObject::ForEachComponent(F&& visit) const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
  }
}

template <class F>
void GameObject::ForEachInHierarchy(F&& visit, bool includeInactive) {
  if (!ActiveFor(includeInactive)) return;
  visit(*this);
  for (GameObject* child : children_) child->ForEachInHierarchy(visit, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!ActiveFor(includeInactive)) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (GameObject* child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  const_cast<GameObject*>(this)->ForEachInHierarchy(
      [&found](GameObject& object) {
        object.ForEachComponent<T>([&found](T& match) { found.push_back(&match); });
      },
      includeInactive);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (!object->ActiveFor(includeInactive)) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace tessaro::engine

/*
 * Keeps an object's place in the hierarchy, its active state and its components in step with the
 * scene. Activity is cached per object and recomputed down the subtree when the object's own flag
 * or its parent changes; the scene is then told to wake or disable the components affected. New
 * components go through Attach, which links them to their owner before the scene sees them.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace tessaro::engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActivation();
}

void GameObject::UpdateActivation() {
  const bool wasActive = activeInHierarchy_;
  RefreshActiveInHierarchy();
  // An object switched on under an inactive parent ends here: activeSelf_ becomes true,
  // activeInHierarchy_ stays false and no hook runs.
  if (wasActive == activeInHierarchy_) return;
  // Flags are settled for the whole subtree and the objects listed before the first hook runs, so
  // a hook that changes the children cannot disturb the walk.
  std::vector<GameObject*> changed;
  ForEachInHierarchy([&changed](GameObject& object) { changed.push_back(&object); });
  for (GameObject* object : changed) {
    const auto components = object->components_;  // a copy: hooks may add components
    for (const auto& component : components) {
      if (activeInHierarchy_) {
        scene_->Wake(*component);
      } else {
        scene_->Disable(*component);
      }
    }
  }
}

// Sets this object's flag before descending, since the children read it.
void GameObject::RefreshActiveInHierarchy() {
  activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

bool GameObject::IsSelfOrDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (object == &ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Refuses the object itself or one of its descendants as parent, which would close a loop in the
  // hierarchy.
  if (newParent != nullptr && newParent->IsSelfOrDescendantOf(*this)) return;
  // World values are read while the old parent is still in place; after the move the same local
  // values could give a different placement.
  const glm::vec3 position = transform_.position();
  const glm::quat rotation = transform_.rotation();
  const glm::vec3 scale = transform_.lossyScale();
  scene_->Unlink(*this);
  parent_ = newParent;
  scene_->SiblingsOf(newParent).push_back(this);
  if (worldPositionStays) transform_.SetWorldPlacement(position, rotation, scale);

  UpdateActivation();  // the new parent may switch this subtree on or off
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const auto& kids = current->children_;
    auto found = std::find_if(kids.begin(), kids.end(),
                              [part](const GameObject* child) { return child->name == part; });
    if (found == kids.end()) return nullptr;
    current = *found;
    // For "Arm/Hand" the first pass matches "Arm" and leaves "Hand"; the second finds no slash and
    // leaves an empty path, which ends the loop. An empty path at the start returns this object.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

Component& GameObject::AddComponent(const ComponentType& type) {
  return Attach(type.create(), type);
}

Component& GameObject::Attach(std::shared_ptr<Component> component, const ComponentType& type) {
  Component& added = *component;
  // Owner and type are set before Register and Wake, so code run from there can already use them.
  added.gameObject_ = this;
  added.type_ = &type;
  components_.push_back(std::move(component));
  scene_->Register(added);
  scene_->Wake(added);
  return added;
}

bool GameObject::SendMessage(std::string_view action) const {
  bool handled = false;
  // The copied list holds shared ownership, so the loop stays valid if an action adds or removes
  // components.
  const auto components = components_;
  for (const auto& component : components) {
    if (const ComponentAction* found = component->type().FindAction(action)) {
      // Actions that take a parameter are passed over and do not count as handled, as there is no
      // argument to give them.
      if (found->parameter == nullptr) {
        found->call(*component, nullptr);
        handled = true;
      }
    }
  }
  return handled;
}

}  // namespace tessaro::engine

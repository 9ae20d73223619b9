/*
 * Runs the lives of a scene's objects and components. The scene owns objects in objects_, while
 * roots_ and the children lists hold plain pointers that give the hierarchy order. Components pass
 * through Wake, Enable, Disable and Retire, whose flags keep each hook from running out of turn.
 * Destroy only queues a request; FlushDestroys carries it out through DestroyImmediate and then
 * closes the gaps in components_. Lookups walk down from the roots.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/runtime/time.h"

namespace tessaro::engine {

namespace {

// Empties the queue before it is walked, so hooks can queue further destroys without disturbing
// the loop.
template <class T>
std::vector<std::weak_ptr<T>> TakeAll(std::vector<std::weak_ptr<T>>& pending) {
  std::vector<std::weak_ptr<T>> taken;
  taken.swap(pending);
  return taken;
}

}  // namespace

const Time& Scene::DefaultClock() {
  return Time::Shared();
}

// The headless worlds are there from the start because physics(), navigation() and renderer()
// dereference their pointers unchecked.
Scene::Scene(std::string name, const Time& clock)
    : name_(std::move(name)),
      clock_(clock),
      layerNames_(BuiltInLayers()),
      routines_(clock),
      physics_(std::make_unique<HeadlessPhysicsWorld>()),
      navigation_(std::make_unique<HeadlessNavigationWorld>()),
      renderer_(std::make_unique<HeadlessSceneRenderer>()) {}

Scene::~Scene() {
  routines_.StopAllNow();
  // Components of a scene that goes away hear OnDisable and OnDestroy, roots in order; a hook may
  // destroy a later root meanwhile (at once), or make a new one (retired in its turn). The objects
  // are released together afterwards: one DestroyImmediate per root would shift the roots and
  // search the objects each time, quadratic in a scene of many roots.
  for (std::size_t root = 0; root < roots_.size(); ++root) Retire(*roots_[root]);
  // Components go while all remaining objects and the physics, navigation and renderer worlds
  // still exist; as members declared after objects_, those worlds would otherwise be destroyed
  // first.
  for (const auto& object : objects_) object->components_.clear();
}

void Scene::Begin() {
  if (started_) return;
  // Set before the loop, since Wake does nothing in a scene that has not started.
  started_ = true;
  for (GameObject* object : AllObjectsInHierarchy()) {
    // A copy, because Awake or OnEnable may add or remove components on this object; it also keeps
    // them alive during the loop.
    const auto components = object->components_;
    for (const auto& component : components) Wake(*component);
  }
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  objects_.push_back(std::move(object));
  created.parent_ = parent;
  SiblingsOf(parent).push_back(&created);
  created.RefreshActiveInHierarchy();
  return created;
}

std::vector<GameObject*>& Scene::SiblingsOf(GameObject* parent) {
  return parent != nullptr ? parent->children_ : roots_;
}

// Until the component is retired, components_[slot_] points to it, which lets Retire clear its
// entry without a search.
void Scene::Register(Component& component) {
  component.slot_ = components_.size();
  components_.push_back(&component);
}

// Awake runs at most once, and also for a disabled component on an active object. Awake may
// disable or destroy the component, so Enable checks everything again.
void Scene::Wake(Component& component) {
  if (!started_ || component.destroying_ || !component.gameObject().activeInHierarchy()) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    component.Awake();
  }
  Enable(component);
}

void Scene::Enable(Component& component) {
  if (!component.awoken_ || component.live_ || component.destroying_ || !component.enabled_ ||
      !component.gameObject().activeInHierarchy()) {
    return;
  }
  // Set before the hook, so a nested Enable returns early and a Disable from within OnEnable is
  // still heard.
  component.live_ = true;
  component.OnEnable();
}

void Scene::Disable(Component& component) {
  if (!component.live_) return;
  component.live_ = false;
  component.OnDisable();
}

// Marking the component first keeps Wake and Enable from reviving it in its own hooks. One that
// never awoke hears neither hook. Its entry becomes null instead of being erased, so the other
// slots stay valid.
void Scene::Retire(Component& component) {
  component.destroying_ = true;
  routines_.StopAll(component);
  Disable(component);
  if (component.awoken_) component.OnDestroy();
  routines_.StopAll(component);  // OnDestroy may have started one
  components_[component.slot_] = nullptr;
}

void Scene::Destroy(GameObject& object) {
  // Held weakly: an object requested twice, or destroyed earlier by other means, is skipped when
  // the queue is flushed.
  pendingObjectDestroys_.push_back(object.weak_from_this());
}

void Scene::Destroy(Component& component) {
  component.destroyRequested_ = true;
  for (const auto& owned : component.gameObject().components_) {
    if (owned.get() == &component) pendingComponentDestroys_.push_back(owned);
  }
}

std::vector<GameObject*> Scene::Retire(GameObject& object) {
  std::vector<GameObject*> doomed;
  if (object.destroying_) return doomed;
  object.ForEachInHierarchy([&doomed](GameObject& each) { doomed.push_back(&each); });
  // The whole tree is marked before any hook runs, so a hook that destroys an object within it
  // returns at once.
  for (GameObject* each : doomed) each->destroying_ = true;
  for (GameObject* each : doomed) {
    const auto components = each->components_;
    for (const auto& component : components) Retire(*component);
  }
  return doomed;
}

// The order matters: hooks run while the tree is still linked, components are released while their
// objects exist, and the objects go last.
void Scene::DestroyImmediate(GameObject& object) {
  if (object.destroying_) return;
  const std::vector<GameObject*> doomed = Retire(object);
  Unlink(object);
  for (GameObject* each : doomed) each->components_.clear();
  // Only this tree: a hook may be destroying another tree further up the call stack.
  const std::unordered_set<const GameObject*> gone(doomed.begin(), doomed.end());
  std::erase_if(objects_, [&gone](const std::shared_ptr<GameObject>& each) {
    return gone.contains(each.get());
  });
}

void Scene::DestroyImmediate(Component& component) {
  if (component.destroying_) return;
  auto& owned = component.gameObject().components_;
  // This shared pointer keeps the component alive through its hooks and until it has left the
  // list. The erase below searches by value because the hooks may have changed the list.
  const auto keepAlive = *std::find_if(owned.begin(), owned.end(), [&component](const auto& each) {
    return each.get() == &component;
  });
  Retire(component);
  std::erase(owned, keepAlive);
}

void Scene::Unlink(GameObject& object) {
  std::erase(SiblingsOf(object.parent_), &object);
  object.parent_ = nullptr;
}

void Scene::FlushDestroys() {
  // Repeats until both queues stay empty, as OnDisable and OnDestroy may request more destroys.
  while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    for (const auto& weak : TakeAll(pendingComponentDestroys_)) {
      if (auto component = weak.lock()) DestroyImmediate(*component);
    }
    for (const auto& weak : TakeAll(pendingObjectDestroys_)) {
      if (auto object = weak.lock()) DestroyImmediate(*object);
    }
  }
  // Closes the gaps and renumbers: with [A, null, C], C moves from slot 2 to slot 1.
  std::erase(components_, nullptr);
  for (std::size_t slot = 0; slot < components_.size(); ++slot) components_[slot]->slot_ = slot;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  return FirstActive([tag](const GameObject& object) { return object.CompareTag(tag); });
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (GameObject* object : AllObjectsInHierarchy()) {
    if (object->activeInHierarchy() && object->CompareTag(tag)) found.push_back(object);
  }
  return found;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    GameObject* found = FindByPath(nameOrPath);
    return found != nullptr && found->activeInHierarchy() ? found : nullptr;
  }
  return FirstActive([nameOrPath](const GameObject& object) { return object.name == nameOrPath; });
}

// For "Level/Door/Handle", each root named "Level" is asked for "Door/Handle" until one has it, so
// roots may share a name.
GameObject* Scene::FindByPath(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (GameObject* root : roots_) {
    if (root->name != rootName) continue;
    if (slash == std::string_view::npos) return root;
    if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

namespace {

template <class Match>
GameObject* FirstActiveBelow(GameObject& object, const Match& match) {
  // An inactive object ends the search of its whole branch, since nothing below it can be active.
  if (!object.activeInHierarchy()) return nullptr;
  if (match(object)) return &object;
  for (GameObject* child : object.children()) {
    if (GameObject* found = FirstActiveBelow(*child, match)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject* Scene::FirstActive(const std::function<bool(const GameObject&)>& match) const {
  for (GameObject* root : roots_) {
    if (GameObject* found = FirstActiveBelow(*root, match)) return found;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::AllObjectsInHierarchy() const {
  std::vector<GameObject*> all;
  all.reserve(objects_.size());
  for (GameObject* root : roots_) {
    root->ForEachInHierarchy([&all](GameObject& object) { all.push_back(&object); });
  }
  return all;
}

void Scene::SetLayerName(int layer, std::string layerName) {
  layerNames_[layer] = std::move(layerName);
}

// The map is ordered by number, so the lowest layer wins if two share a name.
int Scene::NameToLayer(std::string_view layerName) const {
  for (const auto& [layer, name] : layerNames_) {
    if (name == layerName) return layer;
  }
  return -1;
}

const std::map<int, std::string>& Scene::BuiltInLayers() {
  static const std::map<int, std::string> kLayers{
      {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
  return kLayers;
}

// The view points into the stored name and lasts only until that layer is renamed. An unnamed
// layer, such as 3 by default, gives an empty view.
std::string_view Scene::LayerToName(int layer) const {
  auto found = layerNames_.find(layer);
  return found != layerNames_.end() ? std::string_view(found->second) : std::string_view();
}

// The previous world is destroyed here, so references obtained from physics() before this call
// must not be used afterwards.
void Scene::SetPhysics(std::unique_ptr<PhysicsWorld> physics) {
  physics_ = std::move(physics);
}

void Scene::SetNavigation(std::unique_ptr<NavigationWorld> navigation) {
  navigation_ = std::move(navigation);
}

void Scene::SetRenderer(std::unique_ptr<SceneRenderer> renderer) {
  renderer_ = std::move(renderer);
}

}  // namespace tessaro::engine

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_assets.h"
#include "engine/scene/scene_source.h"
#include "engine/scene/world_services.h"

namespace tessaro::engine {

struct Time;

// One loaded scene: it owns its objects (and through them their components), their routines,
// and the seams to physics, navigation and rendering.
//
// A scene is built first (by the loader, or by code and tests) and then started with Begin(),
// which wakes every active component in hierarchy order. Objects created in a started scene wake
// at once.
class Scene {
 public:
  explicit Scene(std::string name = "Untitled", const Time& clock = DefaultClock());
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Destroys every object: started components hear OnDisable and OnDestroy.
  ~Scene();

  const std::string& name() const { return name_; }
  const Time& clock() const { return clock_; }
  bool started() const { return started_; }
  // Wakes the scene's active components (Awake, OnEnable) in hierarchy order.
  void Begin();

  // A new active object with an identity transform, last among the roots or the parent's
  // children.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

  // A deep copy of `original` and everything below it, including inactive objects and their
  // components' fields. References that point into the copied tree are redirected to the copy;
  // all others are kept. Without a parent the copy is a root with the original's world
  // placement; with one it is that parent's last child with the original's local placement.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

  // Destroys at the end of the frame (after rendering). The object and its components keep
  // working until then.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Destroys at once. Never call it for the object whose hook is running; use Destroy.
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);

  // The first active object in hierarchy order for which `match` holds, or nullptr.
  GameObject* FirstActive(const std::function<bool(const GameObject&)>& match) const;
  // The first active object with the tag, in hierarchy order, or nullptr.
  GameObject* FindWithTag(std::string_view tag) const;
  // Every active object with the tag, in hierarchy order.
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // A "/"-separated path from the roots, or a plain name: the first active object so named.
  GameObject* Find(std::string_view nameOrPath) const;
  // The object at a path from the roots, active or not.
  GameObject* FindByPath(std::string_view path) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }
  // Every object, active or not, depth first in hierarchy order.
  std::vector<GameObject*> AllObjectsInHierarchy() const;

  // Layer names ("Default" is 0); scenes add their own.
  void SetLayerName(int layer, std::string layerName);
  // The layer's number, or -1 for a name no layer carries.
  int NameToLayer(std::string_view layerName) const;
  std::string_view LayerToName(int layer) const;
  // Every named layer, by number, the built-in ones included.
  const std::map<int, std::string>& layerNames() const { return layerNames_; }
  // The names of the built-in layers, by number.
  static const std::map<int, std::string>& BuiltInLayers();

  // Asks for `sceneName` to replace this scene at the end of the frame.
  void LoadScene(std::string sceneName) { pendingLoad_ = std::move(sceneName); }
  const std::optional<std::string>& pendingLoad() const { return pendingLoad_; }
  void ClearPendingLoad() { pendingLoad_.reset(); }

  SceneAssets& assets() { return assets_; }
  const SceneAssets& assets() const { return assets_; }
  // The files the scene was read from; empty for a scene built in code.
  SceneSource& source() { return source_; }
  const SceneSource& source() const { return source_; }
  RoutineScheduler& routines() { return routines_; }
  PhysicsWorld& physics() const { return *physics_; }
  NavigationWorld& navigation() const { return *navigation_; }
  SceneRenderer& renderer() const { return *renderer_; }
  void SetPhysics(std::unique_ptr<PhysicsWorld> physics);
  void SetNavigation(std::unique_ptr<NavigationWorld> navigation);
  void SetRenderer(std::unique_ptr<SceneRenderer> renderer);

  // Every component, in the order they were added (destroyed ones leave a null until the end of
  // the frame). The frame loop walks this list.
  const std::vector<Component*>& components() const { return components_; }
  // Carries out the destroys requested during the frame.
  void FlushDestroys();

  static const Time& DefaultClock();

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void Retire(Component& component);
  // Retires the components of the object and everything below it (unless already being
  // destroyed) and returns those objects, still linked and owned.
  std::vector<GameObject*> Retire(GameObject& object);
  void Unlink(GameObject& object);
  std::vector<GameObject*>& SiblingsOf(GameObject* parent);

  std::string name_;
  const Time& clock_;
  bool started_ = false;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;
  std::vector<std::weak_ptr<GameObject>> pendingObjectDestroys_;
  std::vector<std::weak_ptr<Component>> pendingComponentDestroys_;
  std::map<int, std::string> layerNames_;
  std::optional<std::string> pendingLoad_;
  SceneAssets assets_;
  SceneSource source_;
  RoutineScheduler routines_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<NavigationWorld> navigation_;
  std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace tessaro::engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object_ref.h"
#include "engine/scene/routine.h"

namespace tessaro::engine {

class Collider;
class GameObject;
class Scene;
class Transform;
struct ComponentAction;
struct ComponentType;

// A listener that a scene file added to one of a component's GameEvent fields: calling a named
// operation of another component. Kept so that copies of the component can be wired alike.
struct EventWiring {
  std::string field;
  ComponentRefBase target;
  const ComponentAction* action = nullptr;
};

// The one base of everything that lives on a scene object. The engine calls the hooks; game code
// overrides the ones it needs and never calls them itself.
//
// Lifecycle of a component on an object that is active in the hierarchy:
//   Awake, OnEnable          when it is created (for a loaded scene: when the scene starts,
//                            in hierarchy order); on an inactive object, when it first becomes
//                            active
//   Start                    once, at the start pass of the frame after it was created, before
//                            its first FixedUpdate and Update
//   FixedUpdate              every physics step; Update, LateUpdate and OnGUI every frame
//   OnDisable / OnEnable     when it is switched off or on, or its object leaves or enters the
//                            active hierarchy
//   OnDisable, OnDestroy     when it is destroyed
// Per-frame hooks reach only started components that are enabled on active objects.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  const ComponentType& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Start has been called.
  bool started() const { return started_; }
  // Destroy was asked for (it goes at the end of the frame) or is under way.
  bool destroyRequested() const { return destroyRequested_ || destroying_; }
  // The listeners a scene file (or a copy of its component) added to this component's events.
  const std::vector<EventWiring>& eventWiring() const { return eventWiring_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Starts `routine` at once: it runs up to its first co_await before StartRoutine returns.
  RoutineHandle StartRoutine(Routine routine);
  // Ends a routine of this component; a routine may stop itself. Unknown handles are ignored.
  void StopRoutine(RoutineHandle handle);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // The engine's animation pass, after the routines of the frame (animators override it).
  virtual void Animate() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A press on the object's collider.
  virtual void OnTap() {}
  // Another collider entered or left this object's trigger volume.
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
  // Settings were edited by a design-time tool.
  virtual void OnValidate() {}
  // This component is a fresh copy made by Instantiate: its fields are copied and its references
  // redirected; Awake has not run yet.
  virtual void OnCopied() {}

 private:
  friend class ComponentRefBase;
  friend class GameObject;
  friend class Scene;
  friend class FrameLoop;
  friend std::string WireEvent(Component& owner, EventWiring wiring);

  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable delivered and no OnDisable since
  bool started_ = false;
  bool destroying_ = false;
  bool destroyRequested_ = false;
  std::size_t slot_ = 0;  // index in the scene's list of components
  std::vector<EventWiring> eventWiring_;
};

}  // namespace tessaro::engine

// The member templates above are defined with GameObject.
#include "engine/scene/game_object.h"  // IWYU pragma: export

#pragma once

#include <cstddef>
#include <memory>

#include "core/check.h"

namespace tessaro::engine {

class Component;
class GameObject;

// A reference to a scene object. It reads as null once the object has been destroyed, so a
// component may keep one across frames without checking who destroyed what. Dereferencing one
// that reads as null is a fault, which builds with checks stop at.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}    // NOLINT: null converts implicitly, as for a pointer
  ObjectRef(GameObject* object);  // NOLINT
  ObjectRef(GameObject& object) : ObjectRef(&object) {}  // NOLINT

  GameObject* get() const { return alive_.expired() ? nullptr : object_; }
  GameObject* operator->() const { return &**this; }
  GameObject& operator*() const {
    GameObject* object = get();
    TESSARO_CHECK(object != nullptr,
                  object_ == nullptr
                      ? "an empty ObjectRef was dereferenced"
                      : "an ObjectRef was dereferenced after its object was destroyed");
    return *object;
  }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
  friend bool operator==(const ObjectRef& a, const GameObject* b) { return a.get() == b; }

 private:
  GameObject* object_ = nullptr;
  std::weak_ptr<GameObject> alive_;
};

// The untyped part of a component reference; see ComponentRef.
class ComponentRefBase {
 public:
  ComponentRefBase() = default;
  explicit ComponentRefBase(Component* component);

  Component* getComponent() const { return alive_.expired() ? nullptr : component_; }
  explicit operator bool() const { return getComponent() != nullptr; }

 protected:
  Component& component() const {
    Component* live = getComponent();
    TESSARO_CHECK(live != nullptr,
                  component_ == nullptr
                      ? "an empty ComponentRef was dereferenced"
                      : "a ComponentRef was dereferenced after its component was destroyed");
    return *live;
  }

 private:
  Component* component_ = nullptr;
  std::weak_ptr<Component> alive_;
};

// A reference to a component of type T that reads as null once the component (or its object)
// has been destroyed. Dereferencing one that reads as null is a fault, as for ObjectRef.
template <class T>
class ComponentRef : public ComponentRefBase {
 public:
  ComponentRef() = default;
  ComponentRef(std::nullptr_t) {}                              // NOLINT
  ComponentRef(T* component) : ComponentRefBase(component) {}  // NOLINT

  T* get() const { return static_cast<T*>(getComponent()); }
  T* operator->() const { return &**this; }
  T& operator*() const { return static_cast<T&>(component()); }

  friend bool operator==(const ComponentRef& a, const ComponentRef& b) {
    return a.get() == b.get();
  }
  friend bool operator==(const ComponentRef& a, const T* b) { return a.get() == b; }
};

}  // namespace tessaro::engine

#include "engine/scene/object_ref.h"

#include "engine/scene/game_object.h"

namespace tessaro::engine {

ObjectRef::ObjectRef(GameObject* object) : object_(object) {
  if (object != nullptr) alive_ = object->weak_from_this();
}

ComponentRefBase::ComponentRefBase(Component* component) : component_(component) {
  // A component that is not on an object yet (still being constructed) cannot be followed.
  if (component == nullptr || component->gameObject_ == nullptr) {
    component_ = nullptr;
    return;
  }
  for (const auto& owned : component->gameObject_->components()) {
    if (owned.get() == component) alive_ = owned;
  }
}

}  // namespace tessaro::engine

#include "engine/scene/object_ref.h"

#include "engine/scene/game_object.h"

namespace tessaro::engine {

ObjectRef::ObjectRef(GameObject* object) : object_(object) {
  if (object != nullptr) alive_ = object->weak_from_this();
}

ComponentRefBase::ComponentRefBase(Component* component) : component_(component) {
  if (component == nullptr) return;
  for (const auto& owned : component->gameObject().components()) {
    if (owned.get() == component) alive_ = owned;
  }
}

}  // namespace tessaro::engine

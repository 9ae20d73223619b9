/*
 * Passes a component's requests on to its game object and scene. A component's constructor must
 * not use these calls, because gameObject_ is still null then.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace tessaro::engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

Scene& Component::scene() const {
  return gameObject_->scene();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Changed before the scene is told, so code that Enable or Disable runs reads the new value.
  enabled_ = enabled;
  Scene& owner = scene();
  if (enabled) {
    owner.Enable(*this);
  } else {
    owner.Disable(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  scene().routines().Stop(handle);
}

}  // namespace tessaro::engine

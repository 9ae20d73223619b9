/*
 * Ties each physics component type to a name string in the component registry. The registry learns
 * of these types only through this one call, so a new physics component needs its own line here,
 * with a name that differs from the others.
 */
#include "engine/physics/physics_components.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_reporter.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scripted_taps.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/component_registry.h"

namespace tessaro::engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<RigidBody>("RigidBody");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<PhysicsSettings>("PhysicsSettings");
  registry.Register<ScriptedTaps>("ScriptedTaps");
  registry.Register<PhysicsReporter>("PhysicsReporter");
}

}  // namespace tessaro::engine

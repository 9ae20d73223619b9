#include "engine/physics/collider.h"

#include "engine/physics/rigid_body_world.h"

namespace tessaro::engine {

void Collider::OnEnable() { RigidBodyWorld::Of(scene()).AddCollider(*this); }

void Collider::OnDisable() {
  if (RigidBodyWorld* world = RigidBodyWorld::Find(scene())) world->RemoveCollider(*this);
}

}  // namespace tessaro::engine

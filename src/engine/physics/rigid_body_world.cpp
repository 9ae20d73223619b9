/*
 * Runs one scene's physics by keeping a list of PhysicsEntry objects in line with the colliders
 * and bodies that are switched on. Adding or removing a component rebuilds all entries of its game
 * object, while changed fields wait for TakeUpChanges. Step passes motion to Bullet, simulates,
 * copies the results back and reports triggers, in that order.
 */
#include "engine/physics/rigid_body_world.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/rigid_body_world_impl.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {

namespace {

// Two colliders in contact bounce and rub with the average of their settings.
btScalar Average(btScalar a, btScalar b) {
  return (a + b) * btScalar(0.5);
}
btScalar CombinedBounciness(const btCollisionObject* a, const btCollisionObject* b) {
  return Average(a->getRestitution(), b->getRestitution());
}
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return Average(a->getFriction(), b->getFriction());
}

bool ValidLayer(int layer) {
  return LayerBit(layer) != 0;
}

}  // namespace

RigidBodyWorld::Impl::Impl() {
  // These callbacks are globals of Bullet and replace its default of multiplying the two values:
  // 0.2 and 0.6 now give 0.4, not 0.12.
  gCalculateCombinedRestitutionCallback = &CombinedBounciness;
  gCalculateCombinedFrictionCallback = &CombinedFriction;
  world.setGravity(btVector3(gravity.x, gravity.y, gravity.z));
  collidesWith.fill(~0u);
}

std::uint32_t RigidBodyWorld::Impl::CollidesWith(std::int32_t layer) const {
  return ValidLayer(layer) ? collidesWith[static_cast<std::size_t>(layer)] : 0u;
}

void RigidBodyWorld::Impl::Rebuild(GameObject& owner) {
  // The old entries must go first, or the object would be in the Bullet world twice.
  std::erase_if(entries, [&owner](const auto& entry) { return &entry->owner() == &owner; });
  auto body = std::find_if(bodies.begin(), bodies.end(),
                           [&owner](RigidBody* each) { return &each->gameObject() == &owner; });
  RigidBody* ownBody = body != bodies.end() ? *body : nullptr;
  std::vector<Collider*> bodyParts;
  std::vector<Collider*> loners;
  for (Collider* collider : colliders) {
    // Solid colliders join the body's compound shape; triggers, and all colliders of an object
    // without a body, get an entry each.
    if (&collider->gameObject() != &owner) continue;
    (ownBody != nullptr && !collider->isTrigger ? bodyParts : loners).push_back(collider);
  }
  const std::uint32_t mask = CollidesWith(owner.layer);
  if (ownBody != nullptr) {
    entries.push_back(
        std::make_unique<PhysicsEntry>(world, owner, ownBody, std::move(bodyParts), mask, gravity));
  }
  for (Collider* loner : loners) {
    entries.push_back(
        std::make_unique<PhysicsEntry>(world, owner, nullptr, std::vector{loner}, mask, gravity));
  }
}

void RigidBodyWorld::Impl::TakeUpChanges() {
  std::vector<GameObject*> changed;
  for (const auto& entry : entries) {
    GameObject& owner = entry->owner();
    // An object can own several entries, such as a body and its triggers, but needs only one
    // rebuild.
    if (entry->Outdated(CollidesWith(owner.layer)) &&
        std::find(changed.begin(), changed.end(), &owner) == changed.end()) {
      changed.push_back(&owner);
    }
  }
  // Done after the loop because Rebuild erases from and adds to entries, which would break the
  // iteration.
  for (GameObject* owner : changed) Rebuild(*owner);
  for (const auto& entry : entries) entry->FollowTransform();
}

Collider* RigidBodyWorld::Impl::Live(std::uint64_t serial) const {
  auto found = bySerial.find(serial);
  return found != bySerial.end() ? found->second : nullptr;
}

RigidBodyWorld::RigidBodyWorld() : impl_(std::make_unique<Impl>()) {}

RigidBodyWorld::~RigidBodyWorld() = default;

RigidBodyWorld& RigidBodyWorld::Of(Scene& scene) {
  if (RigidBodyWorld* world = Find(scene)) return *world;
  auto installed = std::make_unique<RigidBodyWorld>();
  RigidBodyWorld& world = *installed;
  scene.SetPhysics(std::move(installed));
  return world;
}

RigidBodyWorld* RigidBodyWorld::Find(const Scene& scene) {
  // Gives nullptr when the scene's physics is some other kind of PhysicsWorld.
  return dynamic_cast<RigidBodyWorld*>(&scene.physics());
}

void RigidBodyWorld::Step(float fixedDeltaTime) {
  Impl& in = *impl_;
  in.TakeUpChanges();
  for (const auto& entry : in.entries) {
    if (entry->dynamic()) entry->PushMotion();
  }
  // With 0 substeps Bullet advances by exactly the given time in one go, with no remainder carried
  // over.
  if (fixedDeltaTime > 0.0f) in.world.stepSimulation(fixedDeltaTime, 0);
  for (const auto& entry : in.entries) {
    if (entry->dynamic()) entry->WriteBack();
  }
  // Triggers and colliders below a moving body move with it.
  for (const auto& entry : in.entries) {
    if (!entry->dynamic()) entry->FollowTransform();
  }
  // Comes after the loops over entries, since a component that is told of a contact may switch
  // colliders and so change that list.
  in.ReportTriggers();
}

glm::vec3 RigidBodyWorld::gravity() const {
  return impl_->gravity;
}

void RigidBodyWorld::SetGravity(const glm::vec3& gravity) {
  impl_->gravity = gravity;
  impl_->world.setGravity(btVector3(gravity.x, gravity.y, gravity.z));
  // Bodies are built to ignore the world's gravity, so each entry must be told.
  for (const auto& entry : impl_->entries) entry->SetGravity(gravity);
}

void RigidBodyWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  auto& masks = impl_->collidesWith;
  const auto a = static_cast<std::size_t>(layerA);
  const auto b = static_cast<std::size_t>(layerB);
  if (ignore) {
    // Both masks change together: for layers 3 and 5, mask 3 loses bit 5 and mask 5 loses bit 3.
    // Entries notice at the next TakeUpChanges.
    masks[a] &= ~(1u << b);
    masks[b] &= ~(1u << a);
  } else {
    masks[a] |= 1u << b;
    masks[b] |= 1u << a;
  }
}

bool RigidBodyWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (impl_->CollidesWith(layerA) & (1u << layerB)) == 0;
}

void RigidBodyWorld::AddCollider(Collider& collider) {
  Impl& in = *impl_;
  if (in.serials.contains(&collider)) return;
  // Each switch-on gets a fresh serial, so records of an earlier one never match a collider
  // switched on again.
  const std::uint64_t serial = in.nextSerial++;
  in.serials.emplace(&collider, serial);
  in.bySerial.emplace(serial, &collider);
  in.colliders.push_back(&collider);
  in.Rebuild(collider.gameObject());
}

void RigidBodyWorld::RemoveCollider(Collider& collider) {
  Impl& in = *impl_;
  auto found = in.serials.find(&collider);
  if (found == in.serials.end()) return;
  const std::uint64_t serial = found->second;
  in.serials.erase(found);
  in.bySerial.erase(serial);
  std::erase(in.colliders, &collider);
  // The collider has left the lists by now, so the new entries omit it; its serial was saved above
  // for EndContacts.
  in.Rebuild(collider.gameObject());
  in.EndContacts(collider, serial);
}

void RigidBodyWorld::AddBody(RigidBody& body) {
  Impl& in = *impl_;
  if (std::find(in.bodies.begin(), in.bodies.end(), &body) != in.bodies.end()) return;
  in.bodies.push_back(&body);
  in.Rebuild(body.gameObject());
}

void RigidBodyWorld::RemoveBody(RigidBody& body) {
  Impl& in = *impl_;
  if (std::erase(in.bodies, &body) == 0) return;
  in.Rebuild(body.gameObject());
}

}  // namespace tessaro::engine

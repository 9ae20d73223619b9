#pragma once

// The inside of RigidBodyWorld, shared by its source files. Included by the physics sources only.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics_entry.h"
#include "engine/physics/rigid_body_world.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/scene/object_ref.h"

namespace tessaro::engine {

class GameObject;

struct RigidBodyWorld::Impl {
  Impl();

  // The layers that colliders on `layer` collide with; none for a layer outside 0..31.
  std::uint32_t CollidesWith(std::int32_t layer) const;
  // Builds the Bullet objects of `owner` anew from its colliders and body that are switched on.
  void Rebuild(GameObject& owner);
  // Before a step or a ray cast: rebuilds entries whose settings changed and moves every Bullet
  // object to its Transform if that was moved.
  void TakeUpChanges();
  // After a step: tells both sides of every trigger contact that began or ended, first those
  // that ended when a collider was switched off since the last step.
  void ReportTriggers();
  // A contact of `gone` ended because it was switched off; reported with the next step.
  void EndContacts(Collider& gone, std::uint64_t serial);
  // Tells the components on `self`'s object that `other` entered or left.
  static void Notify(Collider& self, Collider& other, bool entered);
  void NotifyPair(const TriggerContacts::Pair& pair, bool entered);
  Collider* Live(std::uint64_t serial) const;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  std::array<std::uint32_t, 32> collidesWith;
  // Colliders and bodies that are switched on, in the order they were.
  std::vector<Collider*> colliders;
  std::vector<RigidBody*> bodies;
  std::unordered_map<const Collider*, std::uint64_t> serials;
  std::map<std::uint64_t, Collider*> bySerial;
  std::uint64_t nextSerial = 1;
  std::vector<std::unique_ptr<PhysicsEntry>> entries;
  TriggerContacts triggers;
  // Contacts ended by a collider switched off: the other side's serial and the collider, which
  // may be destroyed before the report.
  struct EndedContact {
    std::uint64_t other;
    ComponentRef<Collider> gone;
  };
  std::vector<EndedContact> endedContacts;
};

}  // namespace tessaro::engine

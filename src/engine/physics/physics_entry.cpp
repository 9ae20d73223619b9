/*
 * Keeps one Bullet object matched to one game object's components. The constructor copies their
 * settings, builds shape and object from the copies and joins the world; Outdated compares the
 * copies with the present values. For a dynamic body, PushMotion belongs before the simulation
 * step and WriteBack after it. pose_ and the written velocities hold what both sides last agreed
 * on, so a difference means that something else changed the value.
 */
#include "engine/physics/physics_entry.h"

#include <algorithm>

#include "engine/physics/bullet_maths.h"
#include "engine/physics/bullet_shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace tessaro::engine {

namespace {

// The shape of a body without colliders: it gives the body a sensible inertia and touches nothing.
constexpr float kShapelessRadius = 0.5f;

Pose PoseOf(GameObject& object) {
  return {object.transform().position(), object.transform().rotation()};
}

PartSettings PartOf(const Collider& collider) {
  return {collider.shape(), collider.isTrigger};
}

EntrySettings SettingsOf(GameObject& owner, const RigidBody* body,
                         const std::vector<Collider*>& colliders, std::uint32_t collidesWith) {
  EntrySettings settings;
  settings.scale = owner.transform().lossyScale();
  settings.layer = owner.layer;
  settings.collidesWith = collidesWith;
  // A Bullet object has one restitution and one friction, so the first collider decides for all:
  // with frictions 0.2 and 0.8 in that order, the whole body gets 0.2.
  if (!colliders.empty()) {
    settings.trigger = colliders.front()->isTrigger;
    settings.bounciness = colliders.front()->bounciness;
    settings.friction = colliders.front()->friction;
  }
  if (body != nullptr) {
    settings.hasBody = true;
    settings.mass = body->effectiveMass();
    settings.drag = body->drag;
    settings.angularDrag = body->angularDrag;
    settings.useGravity = body->useGravity;
    settings.isKinematic = body->isKinematic;
  }
  return settings;
}

}  // namespace

PhysicsEntry::PhysicsEntry(btDiscreteDynamicsWorld& world, GameObject& owner, RigidBody* body,
                           std::vector<Collider*> colliders, std::uint32_t collidesWith,
                           const glm::vec3& gravity)
    : world_(&world),
      owner_(&owner),
      body_(body),
      colliders_(std::move(colliders)),
      settings_(SettingsOf(owner, body, colliders_, collidesWith)),
      pose_(PoseOf(owner)) {
  for (const Collider* collider : colliders_) partSettings_.push_back(PartOf(*collider));
  BuildShape();
  BuildObject(gravity);
}

PhysicsEntry::~PhysicsEntry() {
  WakeBodiesAround();  // whatever rested on it must fall
  if (btRigidBody* rigid = rigidBody()) {
    world_->removeRigidBody(rigid);
  } else {
    world_->removeCollisionObject(object_.get());
  }
}

bool PhysicsEntry::Outdated(std::uint32_t collidesWith) const {
  if (SettingsOf(*owner_, body_, colliders_, collidesWith) != settings_) return true;
  for (std::size_t index = 0; index < colliders_.size(); ++index) {
    if (PartOf(*colliders_[index]) != partSettings_[index]) return true;
  }
  return false;
}

void PhysicsEntry::BuildShape() {
  if (partSettings_.empty()) {
    shape_ = std::make_unique<btSphereShape>(kShapelessRadius);
    return;
  }
  // The compound only points at its children; parts_ owns them and, being declared before shape_
  // and object_, is destroyed after both. Child n is collider n, the order ColliderAt depends on.
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(partSettings_.size()));
  for (const PartSettings& part : partSettings_) {
    parts_.push_back(MakeBulletShape(part.shape, settings_.scale));
    compound->addChildShape(PartPlacement(part.shape, settings_.scale), parts_.back().get());
  }
  shape_ = std::move(compound);
}

void PhysicsEntry::BuildObject(const glm::vec3& gravity) {
  const btTransform start = ToBullet(pose_.position, pose_.rotation);
  const bool touches = !colliders_.empty();
  // By Bullet's filter two objects meet only if each one's group is in the other's mask. Layer 3
  // gives group 1 << 3 = 8; a body without colliders gets 0 for both.
  const int group = touches ? static_cast<int>(LayerBit(settings_.layer)) : 0;
  const int mask = touches ? static_cast<int>(settings_.collidesWith) : 0;
  if (body_ == nullptr) {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    object_->setWorldTransform(start);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (settings_.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object_->setCollisionFlags(flags);
  } else {
    // Bullet takes mass 0 as immovable, so forces and contacts cannot shift a kinematic body.
    const float mass = settings_.isKinematic ? 0.0f : settings_.mass;
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape_->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape_.get(), inertia);
    info.m_startWorldTransform = start;
    info.m_linearDamping = std::clamp(settings_.drag, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(settings_.angularDrag, 0.0f, 1.0f);
    auto rigid = std::make_unique<btRigidBody>(info);
    // Keeps Bullet from giving the body the world's gravity when it is added, which would undo
    // useGravity = false; SetGravity below sets it for each body.
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (settings_.isKinematic) {
      rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Without this a kinematic body that stood still could fall asleep and miss later moves of
      // its Transform.
      rigid->setActivationState(DISABLE_DEACTIVATION);
    } else {
      // The velocities live in the RigidBody, so motion survives a rebuild. Noting them as written
      // keeps PushMotion from sending them again.
      rigid->setLinearVelocity(ToBullet(body_->velocity_));
      rigid->setAngularVelocity(ToBullet(body_->angularVelocity_));
      writtenVelocity_ = body_->velocity_;
      writtenAngularVelocity_ = body_->angularVelocity_;
    }
    object_ = std::move(rigid);
  }
  object_->setRestitution(settings_.bounciness);
  object_->setFriction(settings_.friction);
  object_->setUserPointer(this);
  if (btRigidBody* rigid = rigidBody()) {
    world_->addRigidBody(rigid, group, mask);
    SetGravity(gravity);
  } else {
    world_->addCollisionObject(object_.get(), group, mask);
  }
}

Collider* PhysicsEntry::ColliderAt(int part) const {
  if (colliders_.empty()) return nullptr;
  // An index outside the list falls back to the first collider instead of failing.
  if (part < 0 || part >= static_cast<int>(colliders_.size())) return colliders_.front();
  return colliders_[static_cast<std::size_t>(part)];
}

void PhysicsEntry::FollowTransform() {
  const Pose now = PoseOf(*owner_);
  if (now == pose_) return;
  pose_ = now;
  // The object is still at its old place here, so this wakes bodies about to lose their support;
  // the call at the end wakes those at the new place.
  if (!dynamic()) WakeBodiesAround();
  const btTransform placed = ToBullet(now.position, now.rotation);
  object_->setWorldTransform(placed);
  // A kinematic body keeps its old interpolation pose: Bullet derives from the difference the
  // speed with which it pushes others.
  if (dynamic()) {
    // A teleport: the body is not swept from its old place to the new one.
    rigidBody()->setInterpolationWorldTransform(placed);
    rigidBody()->activate(true);
  }
  // Ray casts search the broadphase bounds, which would otherwise stay at the old place until the
  // next step.
  world_->updateSingleAabb(object_.get());
  if (!dynamic()) WakeBodiesAround();
}

void PhysicsEntry::WakeBodiesAround() const {
  // Wakes the sleeping bodies whose bounds meet this object's.
  struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (object->getInternalType() == btCollisionObject::CO_RIGID_BODY) object->activate(true);
      return true;
    }
  } waker;
  // Widens the bounds on each side, so 0 to 1 becomes -0.05 to 1.05 and bodies resting across a
  // small gap count too. The test ignores layers.
  constexpr btScalar kReach = 0.05f;
  btVector3 low;
  btVector3 high;
  object_->getCollisionShape()->getAabb(object_->getWorldTransform(), low, high);
  world_->getBroadphase()->aabbTest(low - btVector3(kReach, kReach, kReach),
                                    high + btVector3(kReach, kReach, kReach), waker);
}

void PhysicsEntry::PushMotion() {
  btRigidBody* rigid = rigidBody();
  bool wake = false;
  if (body_->velocity_ != writtenVelocity_) {
    rigid->setLinearVelocity(ToBullet(body_->velocity_));
    writtenVelocity_ = body_->velocity_;
    wake = true;
  }
  if (body_->angularVelocity_ != writtenAngularVelocity_) {
    rigid->setAngularVelocity(ToBullet(body_->angularVelocity_));
    writtenAngularVelocity_ = body_->angularVelocity_;
    wake = true;
  }
  // Bullet divides by the mass, so accelerations are multiplied by it first: at mass 2, force 10
  // and acceleration 3 give 10 + 3 * 2 = 16, which speeds the body up by 8 per second.
  const glm::vec3 force = body_->pendingForce_ + body_->pendingAcceleration_ * settings_.mass;
  body_->pendingForce_ = glm::vec3(0.0f);
  body_->pendingAcceleration_ = glm::vec3(0.0f);
  if (force != glm::vec3(0.0f)) {
    rigid->applyCentralForce(ToBullet(force));
    wake = true;
  }
  // The simulation skips sleeping bodies, so new motion would have no effect on one.
  if (wake) rigid->activate(true);
}

void PhysicsEntry::WriteBack() {
  const btRigidBody& rigid = *rigidBody();
  Transform& transform = owner_->transform();
  transform.SetPosition(FromBullet(rigid.getWorldTransform().getOrigin()));
  transform.SetRotation(FromBullet(rigid.getWorldTransform().getRotation()));
  // Read back from the Transform because the conversion may round; with Bullet's own figures
  // FollowTransform could mistake the rounding for a teleport.
  pose_ = PoseOf(*owner_);
  // Equal on both sides, so PushMotion sends only later changes: 3 written here plus an impulse
  // worth 2 makes 5, which differs.
  body_->velocity_ = writtenVelocity_ = FromBullet(rigid.getLinearVelocity());
  body_->angularVelocity_ = writtenAngularVelocity_ = FromBullet(rigid.getAngularVelocity());
}

void PhysicsEntry::SetGravity(const glm::vec3& gravity) {
  if (btRigidBody* rigid = rigidBody()) {
    rigid->setGravity(ToBullet(settings_.useGravity ? gravity : glm::vec3(0.0f)));
  }
}

}  // namespace tessaro::engine

#pragma once

// One Bullet object of the world: a rigid body with the colliders of its object, or one collider
// on its own. Included by the physics sources only.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/collider_shape.h"

namespace tessaro::engine {

class Collider;
class GameObject;
class RigidBody;

// A layer's bit in a collision mask; no bit for a layer outside 0..31.
inline std::uint32_t LayerBit(std::int32_t layer) {
  return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

// What one collider adds to an entry's shape.
struct PartSettings {
  ColliderShape shape;
  bool isTrigger = false;

  bool operator==(const PartSettings&) const = default;
};

// Everything an entry's Bullet object is built from besides its parts. When any of it or of the
// parts changes, the entry is built anew.
struct EntrySettings {
  glm::vec3 scale{1.0f};
  bool trigger = false;
  std::int32_t layer = 0;
  std::uint32_t collidesWith = ~0u;
  float bounciness = 0.0f;
  float friction = 0.6f;
  bool hasBody = false;
  float mass = 0.0f;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  bool useGravity = false;
  bool isKinematic = false;

  bool operator==(const EntrySettings&) const = default;
};

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  bool operator==(const Pose&) const = default;
};

class PhysicsEntry {
 public:
  // Builds the Bullet object of `body` (or, with body null, of the one collider in `colliders`)
  // at the owner's current pose and adds it to `world`. `collidesWith` is the layer mask of the
  // owner's layer.
  PhysicsEntry(btDiscreteDynamicsWorld& world, GameObject& owner, RigidBody* body,
               std::vector<Collider*> colliders, std::uint32_t collidesWith,
               const glm::vec3& gravity);
  ~PhysicsEntry();
  PhysicsEntry(const PhysicsEntry&) = delete;
  PhysicsEntry& operator=(const PhysicsEntry&) = delete;

  // Whether a setting of the owner, its body or its colliders differs from those the Bullet
  // object was built from, so that the entry must be built anew. `collidesWith` is the layer mask
  // of the owner's layer now. Compares in place, without building the settings again.
  bool Outdated(std::uint32_t collidesWith) const;
  // The entry that owns a Bullet object of the world.
  static PhysicsEntry* Of(const btCollisionObject* object) {
    return static_cast<PhysicsEntry*>(object->getUserPointer());
  }

  GameObject& owner() const { return *owner_; }
  RigidBody* body() const { return body_; }
  const std::vector<Collider*>& colliders() const { return colliders_; }
  const EntrySettings& settings() const { return settings_; }
  btCollisionObject& object() const { return *object_; }
  // The Bullet body of a body entry, or nullptr.
  btRigidBody* rigidBody() const { return btRigidBody::upcast(object_.get()); }
  bool dynamic() const { return body_ != nullptr && !settings_.isKinematic; }
  // The collider whose part of the compound shape has this index.
  Collider* ColliderAt(int part) const;

  // Moves the Bullet object to the owner's Transform if either was moved since the last call.
  void FollowTransform();
  // Writes a dynamic body's pose and velocities back to its object and RigidBody.
  void WriteBack();
  // Hands a dynamic body's velocities (when set by hand since the last write-back) and waiting
  // forces to Bullet.
  void PushMotion();
  void SetGravity(const glm::vec3& gravity);

 private:
  void WakeBodiesAround() const;
  void BuildShape();
  void BuildObject(const glm::vec3& gravity);

  btDiscreteDynamicsWorld* world_;
  GameObject* owner_;
  RigidBody* body_;
  std::vector<Collider*> colliders_;
  EntrySettings settings_;
  std::vector<PartSettings> partSettings_;  // one for each collider, in order
  std::vector<std::unique_ptr<btCollisionShape>> parts_;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
  Pose pose_;
  glm::vec3 writtenVelocity_{0.0f};
  glm::vec3 writtenAngularVelocity_{0.0f};
};

}  // namespace tessaro::engine

#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "engine/scene/world_services.h"

namespace tessaro::engine {

class Collider;
class RigidBody;
class Scene;

// The physics of one scene: rigid bodies, colliders and trigger volumes, run by Bullet. The first
// collider or rigid body that wakes in a scene installs it as the scene's physics world.
//
// Each physics step it (1) takes up what changed since the last step: collider and body
// settings, Transforms moved by hand, velocities and forces set by components; (2) advances the
// simulation by the step; (3) writes the dynamic bodies' positions, rotations and velocities back;
// (4) reports the trigger contacts that began and ended in this step. A collider switched off
// inside a trigger leaves it at once; both sides hear of it with the next step (unless either was
// destroyed meanwhile).
//
// Layers: an object's layer (0..31) decides which ray casts see its colliders and which other
// layers they collide with; every pair of layers collides until told otherwise.
class RigidBodyWorld final : public PhysicsWorld {
 public:
  RigidBodyWorld();
  ~RigidBodyWorld() override;
  RigidBodyWorld(const RigidBodyWorld&) = delete;
  RigidBodyWorld& operator=(const RigidBodyWorld&) = delete;

  // The scene's world, installed in place of the headless stand-in when it has none yet.
  static RigidBodyWorld& Of(Scene& scene);
  // The scene's world, or nullptr while it has none.
  static RigidBodyWorld* Find(const Scene& scene);

  void Step(float fixedDeltaTime) override;
  // The nearest collider (triggers included) on a layer of `layerMask` whose surface the ray meets
  // within `maxDistance`. A ray starting inside a collider does not hit that collider.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                    std::uint32_t layerMask) const override;

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // Stops (or, with ignore false, restarts) contacts between colliders on the two layers.
  // Triggers follow the same rule. Layers outside 0..31 are ignored.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Called by the components when they are switched on and off.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tessaro::engine

#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/rigid_body_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {

// A started scene with helpers that place colliders and bodies, stepped at 50 Hz.
class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  PhysicsTest() { scene.Begin(); }

  GameObject& Place(const std::string& name, const glm::vec3& position) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    return object;
  }
  // A box of `size` centred at `position`, not moved by physics.
  BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    auto* box = Place(name, position).AddComponent<BoxCollider>();
    box->size = size;
    return *box;
  }
  // A ground slab whose top face is y = 0.
  BoxCollider& Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
  SphereCollider& Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
    auto* ball = Place(name, position).AddComponent<SphereCollider>();
    ball->radius = radius;
    return *ball;
  }
  RigidBody& Body(Collider& collider) { return *collider.gameObject().AddComponent<RigidBody>(); }

  RigidBodyWorld& world() { return RigidBodyWorld::Of(scene); }
  void Steps(int count) {
    for (int step = 0; step < count; ++step) scene.physics().Step(kStep);
  }

  Scene scene{"Physics"};
};

}  // namespace tessaro::engine

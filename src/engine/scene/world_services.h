#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/scene/ray.h"

namespace tessaro::engine {

class Collider;
class Scene;

// What a ray cast hit.
struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

// The physics of one scene. The frame loop steps it after each round of FixedUpdate calls; it
// moves rigid bodies and reports trigger contacts through the components' OnTriggerEnter/Exit.
// The headless world has no bodies: stepping does nothing and rays hit nothing.
class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;
  virtual void Step(float fixedDeltaTime) = 0;
  // The nearest collider on a layer in `layerMask` along `ray`, within `maxDistance`.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                            std::uint32_t layerMask) const = 0;
};

// The navigation meshes and agents of one scene, advanced once per frame after the routines.
class NavigationWorld {
 public:
  virtual ~NavigationWorld() = default;
  virtual void Update(float deltaTime) = 0;
};

// Draws a scene once per frame, after the GUI pass.
class SceneRenderer {
 public:
  virtual ~SceneRenderer() = default;
  virtual void Render(const Scene& scene) = 0;
};

class HeadlessPhysicsWorld final : public PhysicsWorld {
 public:
  void Step(float) override {}
  std::optional<RaycastHit> Raycast(const Ray&, float, std::uint32_t) const override {
    return std::nullopt;
  }
};

class HeadlessNavigationWorld final : public NavigationWorld {
 public:
  void Update(float) override {}
};

class HeadlessSceneRenderer final : public SceneRenderer {
 public:
  void Render(const Scene&) override {}
};

}  // namespace tessaro::engine

#pragma once

// Bullet shapes for collider shapes. Included by the physics sources only.

#include <btBulletDynamicsCommon.h>

#include <glm/vec3.hpp>
#include <memory>

#include "engine/physics/collider_shape.h"

namespace tessaro::engine {

// The Bullet shape of `shape` under the object's scale, centred on the origin.
std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape, const glm::vec3& scale);

// Where that shape sits in the object's space (its scaled centre).
btTransform PartPlacement(const ColliderShape& shape, const glm::vec3& scale);

}  // namespace tessaro::engine

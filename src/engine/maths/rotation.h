#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace tessaro::engine {

// The world is left-handed and Y-up: +X points right, +Y up, +Z forward (into the screen). A
// positive turn about an axis is clockwise seen from the tip of the axis (the left-hand rule): 90
// degrees about +Y takes forward (+Z) to right (+X). Quaternions are GLM's, vectors are turned
// with `rotation * vector`.
//
// Euler angles are in degrees: pitch about X, yaw about Y, roll about Z. The turns are taken about
// the world axes in the order Z, then X, then Y, i.e. Euler(x, y, z) = Y(y) * X(x) * Z(z).

glm::quat Euler(float x, float y, float z);
glm::quat Euler(const glm::vec3& degrees);

// A turn of `degrees` about `axis` (any length). An axis of zero length gives no turn.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

}  // namespace tessaro::engine

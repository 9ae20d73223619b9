#pragma once

// Private to the model folder: glTF's axes to the engine's. glTF is right-handed and the engine
// left-handed, so a model comes in mirrored in x: a person facing +Z with its right hand at glTF's
// -X faces +Z with its right hand at +X. Mirroring turns triangles inside out, so their corners
// are taken in the other order too.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace tessaro::engine {

inline glm::vec3 MirroredX(glm::vec3 v) {
  v.x = -v.x;
  return v;
}

// The same turn seen in the mirror: about the mirrored axis, the other way round.
inline glm::quat MirroredX(const glm::quat& q) {
  return {q.w, q.x, -q.y, -q.z};
}

// M seen in the mirror: S M S with S = diag(-1, 1, 1, 1).
inline glm::mat4 MirroredX(glm::mat4 m) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      if ((column == 0) != (row == 0)) m[column][row] = -m[column][row];
    }
  }
  return m;
}

}  // namespace tessaro::engine

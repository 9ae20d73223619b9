#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <span>

#include "engine/scene/component.h"
#include "engine/scene/field_visitor.h"

namespace tessaro {

// Which rotation a sway drives: the world rotation, or the rotation relative to the parent.
enum class Space : std::int32_t { world, self };

std::span<const engine::EnumEntry> EnumEntries(Space);

// Sways its object back and forth about an axis along a sine wave of the game time: flags,
// plants, a hanging lamp.
class RotationOffset : public engine::Component {
 public:
  float Amplitude = 15.0f;  // degrees, the largest angle of the sway
  glm::vec3 sinDirection{0.0f, 1.0f, 0.0f};
  float Offset = 0.0f;  // radians, the phase of the wave
  float Speed = 1.0f;   // radians per second
  Space space = Space::self;

  template <class Visit>
  void Fields(Visit& v) {
    v("Amplitude", Amplitude);
    v("sinDirection", sinDirection);
    v("Offset", Offset);
    v("Speed", Speed);
    v("space", space);
  }

  void Start() override;
  void Update() override;

 private:
  // The rotation the sway starts from, in `space`; the axis is seen from it.
  glm::quat _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace tessaro

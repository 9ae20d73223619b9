/*
 * Swings an object around the rotation it had at Start, working the angle out afresh from the game
 * clock each Update, so no error builds up. Start must run first to capture that rest rotation.
 */
#include "scenery/rotation_offset.h"

#include <cmath>

#include "engine/maths/rotation.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"

namespace tessaro {
namespace {

constexpr engine::EnumEntry kSpaceEntries[] = {{"world", 0}, {"self", 1}};

}  // namespace

std::span<const engine::EnumEntry> EnumEntries(Space) {
  return kSpaceEntries;
}

void RotationOffset::Start() {
  _initialRotation = space == Space::self ? transform().localRotation() : transform().rotation();
}

void RotationOffset::Update() {
  const auto t = static_cast<float>(scene().clock().time);
  const float angle = Amplitude * std::sin(t * Speed + Offset);
  // The axis multiplies from the right, so it turns with the rest rotation.
  const glm::quat swayed = _initialRotation * engine::AngleAxis(angle, sinDirection);
  if (space == Space::self) {
    transform().SetLocalRotation(swayed);
  } else {
    transform().SetRotation(swayed);
  }
}

}  // namespace tessaro

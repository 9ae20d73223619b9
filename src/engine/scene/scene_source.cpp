/*
 * Remembers what a scene file said that the built objects no longer show: the include an object
 * came from and the Euler angles behind a rotation. The Note methods fill both tables, a later
 * note replacing an earlier one for the same key. Lookups are exact, so a rotation that differs in
 * one bit gives no angles.
 */
#include "engine/scene/scene_source.h"

#include <bit>

#include "engine/scene/game_object.h"

namespace tessaro::engine {

ObjectProperties ObjectProperties::Of(const GameObject& object) {
  const Transform& placement = object.transform();
  return {object.name,
          object.tag,
          object.layer,
          object.activeSelf(),
          {placement.localPosition(), placement.localRotation(), placement.localScale()}};
}

void SceneSource::NoteIncluded(const GameObject& object, IncludedObject included) {
  included_.insert_or_assign(object.weak_from_this(), std::move(included));
}

const IncludedObject* SceneSource::IncludedFrom(const GameObject& object) const {
  auto found = included_.find(object.weak_from_this());
  return found != included_.end() ? &found->second : nullptr;
}

void SceneSource::NoteRotation(const glm::vec3& degrees, const glm::quat& rotation) {
  anglesRead_.insert_or_assign(BitsOf(rotation), degrees);
  anglesRead_.insert_or_assign(BitsOf(glm::normalize(rotation)), degrees);
}

std::optional<glm::vec3> SceneSource::AnglesOf(const glm::quat& rotation) const {
  auto found = anglesRead_.find(BitsOf(rotation));
  if (found == anglesRead_.end()) return std::nullopt;
  return found->second;
}

SceneSource::RotationBits SceneSource::BitsOf(const glm::quat& rotation) {
  // Bits order strictly where floats may not: a NaN would upset the map, and 0.0 and -0.0 stay
  // separate keys.
  return {std::bit_cast<std::uint32_t>(rotation.x), std::bit_cast<std::uint32_t>(rotation.y),
          std::bit_cast<std::uint32_t>(rotation.z), std::bit_cast<std::uint32_t>(rotation.w)};
}

}  // namespace tessaro::engine

#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>

#include "engine/scene/field_visitor.h"

namespace tessaro::engine {

// One of the object's own axes.
enum class Axis : std::int32_t { x, y, z };

inline std::span<const EnumEntry> EnumEntries(Axis) {
  static constexpr std::array<EnumEntry, 3> kEntries{{{"x", 0}, {"y", 1}, {"z", 2}}};
  return kEntries;
}

// The solid a collider stands for, in its object's space and before the object's scale.
struct ColliderShape {
  enum class Kind { box, sphere, capsule };

  Kind kind = Kind::box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};      // box: edge lengths
  float radius = 0.5f;       // sphere and capsule
  float height = 2.0f;       // capsule: from tip to tip, both caps included
  Axis direction = Axis::y;  // capsule: the axis it lies along

  bool operator==(const ColliderShape&) const = default;
};

}  // namespace tessaro::engine

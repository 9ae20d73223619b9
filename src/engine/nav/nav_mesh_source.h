#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace tessaro::engine {

enum class NavMeshArea : std::int32_t { walkable, obstacle };

inline std::span<const EnumEntry> EnumEntries(NavMeshArea) {
  static constexpr std::array<EnumEntry, 2> kEntries{{{"walkable", 0}, {"obstacle", 1}}};
  return kEntries;
}

// Marks a box of its object for the navigation mesh: walkable ground (its upward faces) or an
// obstacle that agents walk around, whatever its height. The mesh is built from the sources that
// are switched on, when it is first needed and again after a source is switched on or off;
// moving or resizing a source later changes nothing.
class NavMeshSource : public Component {
 public:
  NavMeshArea area = NavMeshArea::walkable;
  glm::vec3 center{0.0f};  // in the object's space, like the object's scale and rotation
  glm::vec3 size{1.0f};

  template <class Visit>
  void Fields(Visit& v) {
    v("area", area);
    v("center", center);
    v("size", size);
  }

  std::optional<std::string> Problem() const;
  // The box in world space, as the object stands now.
  NavMeshBox box() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tessaro::engine

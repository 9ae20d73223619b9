/*
 * Registers a box with the scene's navigation world while the component is enabled. The world
 * keeps a pointer and calls box() only when it bakes, so the transform is read then and not on
 * enabling.
 */
#include "engine/nav/nav_mesh_source.h"

#include "engine/nav/nav_mesh_world.h"

namespace tessaro::engine {

std::optional<std::string> NavMeshSource::Problem() const {
  if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) return "size must not be negative";
  return std::nullopt;
}

NavMeshBox NavMeshSource::box() const {
  return {transform().localToWorldMatrix(), center, size, area == NavMeshArea::walkable};
}

void NavMeshSource::OnEnable() {
  NavMeshWorld::Of(scene()).AddSource(*this);
}

void NavMeshSource::OnDisable() {
  // Find rather than Of, so that switching off never installs a world.
  if (NavMeshWorld* world = NavMeshWorld::Find(scene())) world->RemoveSource(*this);
}

}  // namespace tessaro::engine

/*
 * Refuses unusable agent limits, and hands good ones to the scene's navigation world on waking;
 * that only marks the mesh stale, so the bake waits until the mesh is next asked for.
 */
#include "engine/nav/nav_mesh_settings.h"

#include "engine/nav/nav_mesh_world.h"

namespace tessaro::engine {

std::optional<std::string> NavMeshSettings::Problem() const {
  // Written as a negated comparison so that NaN is refused too.
  if (!(settings.agentRadius > 0.0f)) return "agentRadius must be above 0";
  if (!(settings.agentHeight > 0.0f)) return "agentHeight must be above 0";
  if (!(settings.maxClimb >= 0.0f)) return "maxClimb must not be negative";
  if (!(settings.maxSlope >= 0.0f && settings.maxSlope < 90.0f)) {
    return "maxSlope must be from 0 up to but not including 90 degrees";
  }
  return std::nullopt;
}

void NavMeshSettings::Awake() {
  NavMeshWorld::Of(scene()).SetBakeSettings(settings);
}

}  // namespace tessaro::engine

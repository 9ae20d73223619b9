#pragma once

#include <optional>
#include <string>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace tessaro::engine {

// The agents a scene's navigation mesh is built for, in place of the engine's (radius 0.5,
// height 2, steps of 0.4, slopes of 45 degrees): a smaller radius lets agents walk closer to
// obstacles and reach points beside them. Applied to the scene's world when the component wakes;
// the mesh is built anew.
class NavMeshSettings : public Component {
 public:
  NavMeshBakeSettings settings;

  template <class Visit>
  void Fields(Visit& v) {
    v("agentRadius", settings.agentRadius);
    v("agentHeight", settings.agentHeight);
    v("maxClimb", settings.maxClimb);
    v("maxSlope", settings.maxSlope);
  }
  std::optional<std::string> Problem() const;

  void Awake() override;
};

}  // namespace tessaro::engine

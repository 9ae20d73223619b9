#pragma once

#include <memory>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/world_services.h"

namespace tessaro::engine {

class NavMeshAgent;
class NavMeshSource;
class Scene;

// The navigation of one scene: its mesh, built from the scene's NavMeshSources, and the agents
// that walk on it, moved once per frame in the order they were switched on (an agent whose destroy
// is pending no longer moves). The first source or agent that wakes in a scene installs it as the
// scene's navigation world.
class NavMeshWorld final : public NavigationWorld {
 public:
  NavMeshWorld();
  ~NavMeshWorld() override;

  // The scene's world, installed in place of the headless stand-in when it has none yet.
  static NavMeshWorld& Of(Scene& scene);
  // The scene's world, or nullptr while it has none.
  static NavMeshWorld* Find(const Scene& scene);

  void Update(float deltaTime) override;
  // The mesh of the sources now switched on (built first when they changed). A bake that fails
  // is logged once and leaves the mesh empty.
  const NavMesh& mesh();

  // The agents the mesh is built for; a change builds it anew.
  void SetBakeSettings(const NavMeshBakeSettings& settings);

  // Called by the components when they are switched on and off.
  void AddSource(NavMeshSource& source);
  void RemoveSource(NavMeshSource& source);
  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);

 private:
  std::vector<NavMeshSource*> sources_;
  std::vector<NavMeshAgent*> agents_;
  std::unique_ptr<NavMesh> mesh_;
  NavMeshBakeSettings settings_;
  bool stale_ = true;
};

}  // namespace tessaro::engine

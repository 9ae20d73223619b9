/*
 * Makes the navigation components known to the registry under fixed names. The names are separate
 * strings, so renaming a class here leaves its registered name as it was.
 */
#include "engine/nav/nav_components.h"

#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_settings.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/walk_to_target.h"
#include "engine/scene/component_registry.h"

namespace tessaro::engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
  registry.Register<NavMeshSource>("NavMeshSource");
  registry.Register<NavMeshAgent>("NavMeshAgent");
  registry.Register<NavMeshSettings>("NavMeshSettings");
  registry.Register<WalkToTarget>("WalkToTarget");
}

}  // namespace tessaro::engine

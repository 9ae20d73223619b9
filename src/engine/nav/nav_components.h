#pragma once

namespace tessaro::engine {

class ComponentRegistry;

// Navigation-mesh sources and agents, and the walking helper of headless runs.
void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace tessaro::engine

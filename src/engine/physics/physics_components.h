#pragma once

namespace tessaro::engine {

class ComponentRegistry;

// Rigid bodies, colliders, physics settings and the tap and report helpers of headless runs.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace tessaro::engine

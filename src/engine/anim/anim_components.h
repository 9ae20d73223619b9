#pragma once

namespace tessaro::engine {

class ComponentRegistry;

// Registers the scene's "clips" and "controllers" tables (in that order, so that states can name
// clips) and Animator for scene files.
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace tessaro::engine

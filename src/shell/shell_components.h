#pragma once

namespace tessaro::engine {
class ComponentRegistry;
}

namespace tessaro {

// Registers the app shell's components (the main menu and what its scene needs) with their
// scene-file names, fields and the operations a scene may call.
void RegisterShellComponents(engine::ComponentRegistry& registry);

}  // namespace tessaro

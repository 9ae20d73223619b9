#pragma once

namespace tessaro::engine {
class ComponentRegistry;
}

namespace tessaro {

// Registers the board scene's components (players, presentation, match) with their scene-file
// names, fields and the operations a scene may call.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace tessaro

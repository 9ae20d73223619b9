#pragma once

namespace tessaro::engine {
class ComponentRegistry;
}

namespace tessaro {

// Registers the match's components (the match controller and the widgets that follow the match
// and its players) with their scene-file names, fields and the operations a scene may call.
void RegisterMatchComponents(engine::ComponentRegistry& registry);

}  // namespace tessaro

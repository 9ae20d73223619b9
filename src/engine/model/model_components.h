#pragma once

namespace tessaro::engine {

class ComponentRegistry;

// Registers the scene's "meshes" table: glTF models that objects place with "model".
void RegisterModelComponents(ComponentRegistry& registry);

}  // namespace tessaro::engine

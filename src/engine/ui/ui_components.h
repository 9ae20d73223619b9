#pragma once

namespace tessaro::engine {

class ComponentRegistry;

// Registers Button, Toggle and Panel for scene files.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace tessaro::engine

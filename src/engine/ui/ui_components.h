#pragma once

namespace tessaro::engine {

class ComponentRegistry;

// Registers Button and Toggle for scene files.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace tessaro::engine

#pragma once

namespace tessaro::engine {
class ComponentRegistry;
}

namespace tessaro {

// Registers the players' components (highlights, the player's interface and the player
// controller) with their scene-file names and fields.
void RegisterPlayersComponents(engine::ComponentRegistry& registry);

}  // namespace tessaro

#pragma once

namespace tessaro::engine {
class ComponentRegistry;
}

namespace tessaro {

// Registers the board's presentation components (anchors, coins and their banks, movers, the
// camera tour, the thinking text and the plain widgets) with their scene-file names, fields and
// the operations a scene may call.
void RegisterPresentationComponents(engine::ComponentRegistry& registry);

}  // namespace tessaro

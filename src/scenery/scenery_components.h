#pragma once

namespace tessaro::engine {
class ComponentRegistry;
}

namespace tessaro {

// Registers the characters' components (their animation codes and props, the running cop, the
// stadium guests, the clothing and the skins) with their scene-file names and fields.
void RegisterSceneryComponents(engine::ComponentRegistry& registry);

}  // namespace tessaro

#pragma once

namespace tessaro::engine {
class ComponentRegistry;
}

namespace tessaro {

// Registers the characters' components (their animation codes and props, the running cop, the
// stadium guests, the clothing and the skins) and the workshop's (the orbit camera, the openable
// object and its parts, the crosshair, the control that loads a scene) with their scene-file
// names and fields.
void RegisterSceneryComponents(engine::ComponentRegistry& registry);

}  // namespace tessaro

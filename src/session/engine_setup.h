#pragma once

#include "engine/scene/frame_loop.h"

namespace tessaro::engine {
class ComponentRegistry;
class SceneManager;
}  // namespace tessaro::engine

namespace tessaro::app {

// Registers every component type and asset table that scene files may name: one call per source
// folder that defines components.
void RegisterComponentTypes(engine::ComponentRegistry& registry);

// The services read at fixed points of every frame of the scenes' active scene: input first, the
// GUI around OnGUI.
engine::FrameLoop::Hooks PlatformFrameHooks(engine::SceneManager& scenes);

}  // namespace tessaro::app

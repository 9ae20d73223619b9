#pragma once

namespace tessaro::engine {

class ComponentRegistry;

// Registers the scene's "materials" table and Camera, MeshRenderer, SkinnedMeshRenderer, TextMesh
// and Light for scene files.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace tessaro::engine

/*
 * Binds the names used in scene files to the classes that are created for them. Renderer is only
 * the base of the two mesh renderers and gets no name of its own here.
 */
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component_registry.h"

namespace tessaro::engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.RegisterAsset<Material>("materials");
  registry.Register<Camera>("Camera");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  registry.Register<TextMesh>("TextMesh");
  registry.Register<Light>("Light");
}

}  // namespace tessaro::engine

/*
 * Walks a scene's active objects from its roots and gathers into one flat list the shapes, texts
 * and single sun that a frame draws. The list holds plain pointers to materials and text
 * components, so it is valid only while those live.
 */
#include "engine/render/gl/draw_list.h"

#include <glm/geometric.hpp>

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

void CollectFrom(GameObject& object, DrawList& list) {
  const glm::mat4 model = object.transform().localToWorldMatrix();
  for (const Renderer* renderer : object.GetComponents<Renderer>()) {
    if (!renderer->enabled()) continue;
    list.meshes.push_back({renderer->mesh, renderer->size, model, renderer->sharedMaterial()});
  }
  for (const TextMesh* text : object.GetComponents<TextMesh>()) {
    if (text->enabled() && !text->text.empty()) list.texts.push_back({text, model});
  }
  // This check comes after the meshes and texts, which are still gathered once a sun has been
  // found.
  if (list.sun) return;
  for (const Light* light : object.GetComponents<Light>()) {
    if (!light->enabled() || light->lightType != LightType::directional) continue;
    const Color& c = light->color;
    // Colour and intensity are folded into one factor that may exceed 1: a channel of 0.5 at
    // intensity 3 gives 1.5.
    list.sun = SunLight{glm::normalize(object.transform().forward()),
                        glm::vec3(c.r, c.g, c.b) * light->intensity};
    return;
  }
}

}  // namespace

DrawList CollectDrawList(const Scene& scene) {
  DrawList list;
  for (GameObject* root : scene.roots()) {
    root->ForEachInHierarchy([&list](GameObject& object) { CollectFrom(object, list); },
                             /*includeInactive=*/false);
  }
  return list;
}

}  // namespace tessaro::engine

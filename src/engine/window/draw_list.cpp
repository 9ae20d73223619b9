/*
 * Walks the active objects of a scene and gathers what one frame needs into flat lists. Collect
 * empties the lists, then CollectFrom visits each object, places its renderers and texts with the
 * object's world matrix and passes its lights on to CollectLight. The entries hold plain pointers
 * to materials, texts and skinned renderers, so the list must be used before those objects go
 * away.
 */
#include "engine/window/draw_list.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

glm::vec3 Strength(const Light& light) {
  return glm::vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
}

void CollectLight(const Light& light, DrawList& list) {
  const Transform& placement = light.transform();
  if (light.lightType == LightType::directional) {
    // The first directional light met in the walk stays; later ones are ignored.
    if (!list.sun) list.sun = SunLight{glm::normalize(placement.forward()), Strength(light)};
    return;
  }
  if (list.lamps.size() == DrawList::kMaxLamps) return;
  const bool spot = light.lightType == LightType::spot;
  // A spot angle of 60 degrees gives the cosine of 30, about 0.866. A point light gets -1, the
  // cosine of 180 degrees, so no direction lies outside its cone.
  list.lamps.push_back({placement.position(), glm::normalize(placement.forward()), Strength(light),
                        light.range,
                        spot ? std::cos(glm::radians(light.spotAngle * 0.5f)) : -1.0f});
}

// One draw per submesh of the renderer's model mesh, each with its material.
void CollectModelMesh(const Renderer& renderer, std::shared_ptr<const Mesh> mesh,
                      const glm::mat4& model, DrawList& list) {
  const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
  // The skin is set when both the renderer and the mesh are skinned; otherwise the mesh is drawn
  // rigidly. A draw with a skin therefore has a model mesh too.
  const SkinnedMeshRenderer* skin = skinned != nullptr && mesh->skinned() ? skinned : nullptr;
  const auto& materials = renderer.sharedMaterials;
  for (std::uint32_t i = 0; i < mesh->submeshes.size(); ++i) {
    // Submeshes beyond the end of the material list get nullptr, the default material: with three
    // submeshes and two materials, the third.
    const Material* material = i < materials.size() ? materials[i].get() : nullptr;
    list.meshes.push_back({renderer.mesh, renderer.size, model, material, mesh, i, skin});
  }
}

void CollectFrom(GameObject& object, DrawList& list) {
  const glm::mat4 model = object.transform().localToWorldMatrix();
  object.ForEachComponent<Renderer>([&list, &model](const Renderer& renderer) {
    if (!renderer.enabled()) return;
    if (std::shared_ptr<const Mesh> mesh = renderer.sharedMesh.get()) {
      CollectModelMesh(renderer, std::move(mesh), model, list);
    } else {
      list.meshes.push_back(
          {renderer.mesh, renderer.size, model, renderer.sharedMaterial(), nullptr, 0, nullptr});
    }
  });
  object.ForEachComponent<TextMesh>([&list, &model](const TextMesh& text) {
    if (text.enabled() && !text.text.empty()) list.texts.push_back({&text, model});
  });
  object.ForEachComponent<Light>([&list](const Light& light) {
    if (light.enabled()) CollectLight(light, list);
  });
}

}  // namespace

void DrawList::Collect(const Scene& scene) {
  meshes.clear();
  texts.clear();
  sun.reset();
  lamps.clear();
  for (GameObject* root : scene.roots()) {
    root->ForEachInHierarchy([this](GameObject& object) { CollectFrom(object, *this); },
                             /*includeInactive=*/false);
  }
}

}  // namespace tessaro::engine

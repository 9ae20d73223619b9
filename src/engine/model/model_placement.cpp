/*
 * Builds scene objects from a loaded model in two passes over its nodes. The first creates the
 * objects and their hierarchy, the second adds renderers. They are separate because a skin's
 * joints may be nodes that come later in the list than the node that draws with them.
 */
#include "engine/model/model_placement.h"

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

void DrawMesh(const std::shared_ptr<Model>& model, const Mesh& mesh, Renderer& renderer) {
  renderer.sharedMesh = ModelMesh{model, mesh.name};
  for (const Submesh& submesh : mesh.submeshes) {
    // One entry per submesh, in submesh order; a negative material index gives a null entry, which
    // keeps later entries lined up.
    renderer.sharedMaterials.emplace_back(
        submesh.material >= 0 ? model->materials[static_cast<std::size_t>(submesh.material)]
                              : nullptr);
  }
}

}  // namespace

void PlaceModel(const std::shared_ptr<Model>& model, GameObject& object) {
  std::vector<GameObject*> made;
  made.reserve(model->nodes.size());
  for (const ModelNode& node : model->nodes) {
    // Objects in `made` share the index of their node, so a parent must come before its children
    // in the list. A negative parent means a top node, which hangs under `object`.
    GameObject* parent = node.parent >= 0 ? made[static_cast<std::size_t>(node.parent)] : &object;
    GameObject& child = object.scene().CreateObject(node.name, parent);
    child.transform().SetLocalPosition(node.position);
    child.transform().SetLocalRotation(node.rotation);
    child.transform().SetLocalScale(node.scale);
    made.push_back(&child);
  }
  for (std::size_t i = 0; i < model->nodes.size(); ++i) {
    const ModelNode& node = model->nodes[i];
    if (node.mesh < 0) continue;
    const Mesh& mesh = *model->meshes[static_cast<std::size_t>(node.mesh)];
    // Both the node and the mesh must have skin data; otherwise the mesh is drawn rigidly.
    if (node.skin >= 0 && mesh.skinned()) {
      const ModelSkin& skin = model->skins[static_cast<std::size_t>(node.skin)];
      auto* renderer = made[i]->AddComponent<SkinnedMeshRenderer>();
      DrawMesh(model, mesh, *renderer);
      for (std::int32_t joint : skin.joints) {
        renderer->bones.emplace_back(made[static_cast<std::size_t>(joint)]);
      }
      renderer->rootBone = made[static_cast<std::size_t>(skin.root)];
    } else {
      DrawMesh(model, mesh, *made[i]->AddComponent<MeshRenderer>());
    }
  }
}

}  // namespace tessaro::engine

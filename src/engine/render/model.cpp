/*
 * Looks up a model's meshes by name and resolves a renderer's reference to one of them. Problem()
 * reports a reference that cannot be resolved, while get() just answers null for it.
 */
#include "engine/render/model.h"

#include "core/quoted.h"

namespace tessaro::engine {

const std::shared_ptr<const Mesh>* Model::FindMesh(std::string_view meshName) const {
  for (const std::shared_ptr<const Mesh>& each : meshes) {
    // The first match wins. The pointer leads into the `meshes` vector, so it lasts only until
    // that vector changes.
    if (each->name == meshName) return &each;
  }
  return nullptr;
}

std::optional<std::string> ModelMesh::Problem() const {
  if (!model) {
    if (mesh.empty()) return std::nullopt;
    return "the mesh " + Quoted(mesh) + " needs the \"model\" it belongs to";
  }
  if (model->FindMesh(mesh) == nullptr) {
    return "model " + Quoted(model->name) + " has no mesh " + Quoted(mesh);
  }
  return std::nullopt;
}

std::shared_ptr<const Mesh> ModelMesh::get() const {
  if (!model) return nullptr;
  const std::shared_ptr<const Mesh>* found = model->FindMesh(mesh);
  return found != nullptr ? *found : nullptr;
}

}  // namespace tessaro::engine

/*
 * Checks renderers' fields and manages their material slots. A slot holds a shared material until
 * material() swaps in an instance owned by this renderer; materials() and OnCopied() go through
 * that same step.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "core/quoted.h"

namespace tessaro::engine {

std::optional<std::string> Renderer::Problem() const {
  if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) return "size must not be negative";
  return std::nullopt;
}

std::optional<std::string> SkinnedMeshRenderer::Problem() const {
  if (auto problem = Renderer::Problem()) return problem;
  const std::shared_ptr<const Mesh> skinned = sharedMesh.get();
  // Bones are counted only against a skinned mesh; with no mesh or an unskinned one, any number
  // passes.
  if (skinned == nullptr || !skinned->skinned() || bones.size() == skinned->jointCount()) {
    return std::nullopt;
  }
  return "the mesh " + Quoted(skinned->name) + " has " + std::to_string(skinned->jointCount()) +
         " joints, but " + std::to_string(bones.size()) + " bones are given";
}

Material* Renderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get();
}

Material* Renderer::material(std::size_t index) {
  if (index >= sharedMaterials.size() || !sharedMaterials[index]) return nullptr;
  AssetRef<Material>& slot = sharedMaterials[index];
  // The owner differs for a shared material (nullptr) and for another renderer's instance, so both
  // are copied. Later calls find this renderer as owner and return the same instance.
  if (slot->owner != this) slot = slot->MakeInstance(*this);
  return slot.get();
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> own;
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) {
    // Empty slots are skipped, so positions can shift: with slots A, none, B, the instance of B is
    // at 1.
    if (Material* instance = material(i)) own.push_back(instance);
  }
  return own;
}

void Renderer::SetMaterial(std::shared_ptr<Material> newMaterial, std::size_t index) {
  if (index < sharedMaterials.size()) {
    sharedMaterials[index] = std::move(newMaterial);
  } else {
    // No gap is filled: index 5 on a list of two stores the material at 2.
    sharedMaterials.emplace_back(std::move(newMaterial));
  }
}

// The original's instances came over with the fields; this copy makes its own.
void Renderer::OnCopied() {
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) {
    // Slots still holding a shared material are left alone, so the copy goes on sharing it.
    if (sharedMaterials[i] && sharedMaterials[i]->owner != nullptr) material(i);
  }
}

}  // namespace tessaro::engine

#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_kind.h"
#include "engine/scene/asset_ref.h"
#include "engine/scene/component.h"

namespace tessaro::engine {

// What every renderer has: a shape of a size and an ordered list of materials. Switching the
// component off (`SetEnabled(false)`) hides the object's shape.
//
// The materials start as the scene's shared ones. Asking for `material()` or `materials()` gives
// this renderer instances of its own, named "<name> (Instance)", made on first use and kept in
// place of the shared ones; changing them never changes the shared material or another renderer,
// and a copy of the object gets copies of them.
class Renderer : public Component {
 public:
  MeshKind mesh = MeshKind::box;
  glm::vec3 size{1.0f};
  // The materials drawn, in order.
  std::vector<AssetRef<Material>> sharedMaterials;

  template <class Visit>
  void Fields(Visit& v) {
    v("mesh", mesh);
    v("size", size);
    v("materials", sharedMaterials);
  }
  std::optional<std::string> Problem() const;

  // The first material as drawn (shared or this renderer's own), or nullptr.
  Material* sharedMaterial() const;
  // This renderer's own instance of the material at `index`, or nullptr when there is none.
  Material* material(std::size_t index = 0);
  // This renderer's own instances of all its materials, in order.
  std::vector<Material*> materials();
  // Draws `newMaterial` (shared, as given) in place of the material at `index`; past the end of
  // the list it is added last.
  void SetMaterial(std::shared_ptr<Material> newMaterial, std::size_t index = 0);

  void OnCopied() override;
};

class MeshRenderer : public Renderer {};

// The renderer of a figure's parts; found apart from plain mesh renderers by components that look
// for a character's skin.
class SkinnedMeshRenderer : public Renderer {};

}  // namespace tessaro::engine

#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_kind.h"
#include "engine/render/model.h"
#include "engine/scene/asset_ref.h"
#include "engine/scene/component.h"

namespace tessaro::engine {

// What every renderer has: a shape of a size, or a mesh out of a model (`sharedMesh`) drawn in
// its place, and an ordered list of materials (material i draws the model mesh's submesh i).
// Switching the component off (`SetEnabled(false)`) hides what it draws.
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
  // When it names a mesh, that mesh is drawn (in the object's space, `size` aside) for the shape.
  ModelMesh sharedMesh;

  template <class Visit>
  void Fields(Visit& v) {
    v("mesh", mesh);
    v("size", size);
    v("materials", sharedMaterials);
    v("sharedMesh", sharedMesh);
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

// The renderer of a character's pieces: a skinned mesh posed by its joints. `bones` are the
// objects of the mesh's joints, in the order of its joint numbers; the mesh is drawn as they stand
// now, in the space of `rootBone` (the joint above the others; the renderer's own object when it
// is null or gone). Without a skinned mesh it draws like a MeshRenderer; components that look for
// a character's skin find it apart from plain mesh renderers.
class SkinnedMeshRenderer : public Renderer {
 public:
  std::vector<ObjectRef> bones;
  ObjectRef rootBone;

  template <class Visit>
  void Fields(Visit& v) {
    Renderer::Fields(v);
    v("bones", bones);
    v("rootBone", rootBone);
  }
  // Besides a renderer's checks: one bone for each joint of a skinned mesh.
  std::optional<std::string> Problem() const;
};

}  // namespace tessaro::engine

#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/mesh_kind.h"
#include "engine/window/gl_mesh.h"

namespace tessaro::engine {

// The meshes of the renderers' shapes, made on first use for each shape and size and kept.
class MeshCache {
 public:
  const GlMesh& Get(MeshKind kind, const glm::vec3& size);

 private:
  using Key = std::tuple<MeshKind, float, float, float>;
  std::map<Key, std::unique_ptr<GlMesh>> meshes_;
};

}  // namespace tessaro::engine

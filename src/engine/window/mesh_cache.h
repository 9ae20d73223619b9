#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/mesh.h"
#include "engine/render/mesh_kind.h"
#include "engine/window/gl_mesh.h"

namespace tessaro::engine {

// The meshes the renderers draw, each uploaded on first use and kept: a shape for each kind and
// size, and each model mesh once, however many renderers draw it. A model mesh's copy goes when
// the mesh itself has gone (its scene was left) and another one is uploaded.
class MeshCache {
 public:
  const GlMesh& Get(MeshKind kind, const glm::vec3& size);
  const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);

 private:
  using Key = std::tuple<MeshKind, float, float, float>;
  struct Uploaded {
    std::weak_ptr<const Mesh> mesh;  // tells a mesh apart from a later one at the same address
    std::unique_ptr<GlMesh> copy;
  };

  std::map<Key, std::unique_ptr<GlMesh>> shapes_;
  std::map<const Mesh*, Uploaded> models_;
};

}  // namespace tessaro::engine

#include "engine/window/mesh_cache.h"

#include "engine/window/shape_geometry.h"

namespace tessaro::engine {

const GlMesh& MeshCache::Get(MeshKind kind, const glm::vec3& size) {
  std::unique_ptr<GlMesh>& mesh = meshes_[Key{kind, size.x, size.y, size.z}];
  if (!mesh) mesh = std::make_unique<GlMesh>(ShapeGeometry(kind, size));
  return *mesh;
}

}  // namespace tessaro::engine

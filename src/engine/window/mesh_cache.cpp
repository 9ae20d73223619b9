/*
 * Uploads meshes on demand and hands out references to the copies it owns. A model's reference may
 * end at a later Get that uploads another model, while shapes stay as long as the cache.
 */
#include "engine/window/mesh_cache.h"

#include <iterator>

#include "engine/window/shape_geometry.h"

namespace tessaro::engine {

const GlMesh& MeshCache::Get(MeshKind kind, const glm::vec3& size) {
  std::unique_ptr<GlMesh>& mesh = shapes_[Key{kind, size.x, size.y, size.z}];
  if (!mesh) mesh = std::make_unique<GlMesh>(ShapeGeometry(kind, size));
  return *mesh;
}

const GlMesh& MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto found = models_.find(mesh.get());
  if (found != models_.end() && !found->second.mesh.expired()) return *found->second.copy;
  // Must come before the new entry is made: its weak pointer starts out empty, which counts as
  // expired.
  std::erase_if(models_, [](const auto& entry) { return entry.second.mesh.expired(); });
  Uploaded& made = models_[mesh.get()];
  made.mesh = mesh;
  made.copy = std::make_unique<GlMesh>(mesh->geometry, mesh->influences);
  return *made.copy;
}

}  // namespace tessaro::engine

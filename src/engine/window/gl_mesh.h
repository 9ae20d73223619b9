#pragma once

#include <cstdint>
#include <span>

#include "engine/render/mesh.h"
#include "engine/render/mesh_geometry.h"
#include "engine/window/gl_object.h"

namespace tessaro::engine {

// A mesh in the graphics card's memory: positions at attribute 0, normals at 1, texture
// coordinates at 2, and for a skinned mesh its vertices' four joints at 3 and their weights at 4.
class GlMesh {
 public:
  explicit GlMesh(const MeshGeometry& geometry, std::span<const VertexInfluences> influences = {});

  // Draws all its triangles, or `count` indices from index `first`.
  void Draw() const { Draw(0, static_cast<std::uint32_t>(indexCount_)); }
  void Draw(std::uint32_t first, std::uint32_t count) const;
  bool empty() const { return indexCount_ == 0; }
  std::uint32_t indexCount() const { return static_cast<std::uint32_t>(indexCount_); }
  // The mesh's extent in its own space.
  const Bounds& bounds() const { return bounds_; }

 private:
  GlVertexArray vertexArray_;
  GlBuffer vertices_;
  GlBuffer influences_;
  GlBuffer indices_;
  GLsizei indexCount_ = 0;
  Bounds bounds_;
};

}  // namespace tessaro::engine

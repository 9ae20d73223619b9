#pragma once

#include "engine/window/gl_object.h"
#include "engine/render/mesh_geometry.h"

namespace tessaro::engine {

// A mesh in the graphics card's memory: positions at attribute 0, normals at 1, texture
// coordinates at 2.
class GlMesh {
 public:
  explicit GlMesh(const MeshGeometry& geometry);

  void Draw() const;
  bool empty() const { return indexCount_ == 0; }
  // The mesh's extent in its own space.
  const Bounds& bounds() const { return bounds_; }

 private:
  GlVertexArray vertexArray_;
  GlBuffer vertices_;
  GlBuffer indices_;
  GLsizei indexCount_ = 0;
  Bounds bounds_;
};

}  // namespace tessaro::engine

#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh_geometry.h"
#include "engine/window/gl_object.h"

namespace tessaro::engine {

// The depth of the scene as the directional light sees it, for shadows.
class ShadowMap {
 public:
  explicit ShadowMap(int side = 1024);

  // Makes the map the target of drawing and clears it.
  void BeginPass() const;
  // Makes the map readable as a depth-comparing sampler on `unit`.
  void Bind(GLenum unit) const;
  int side() const { return side_; }

 private:
  int side_;
  GlTextureName depth_;
  GlFramebuffer framebuffer_;
};

// The view and projection of a light travelling along `direction` that take in all of `bounds`
// (world space): every point of the box lands inside the clip volume.
glm::mat4 LightViewProjection(const Bounds& bounds, const glm::vec3& direction);

// Clip space of a view-projection to the shadow map's texture space (0..1 on each axis).
glm::mat4 ClipToTextureSpace();

}  // namespace tessaro::engine

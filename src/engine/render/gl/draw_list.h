#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_kind.h"
#include "engine/scene/color.h"

namespace tessaro::engine {

class Scene;
class TextMesh;

// A shape to draw: a renderer's mesh placed in the world, and the material it is drawn with
// (nullptr: the default material).
struct MeshDraw {
  MeshKind mesh = MeshKind::box;
  glm::vec3 size{1.0f};
  glm::mat4 model{1.0f};
  const Material* material = nullptr;
};

struct TextDraw {
  const TextMesh* text = nullptr;
  glm::mat4 model{1.0f};
};

// The directional light that lights the scene and casts its shadows.
struct SunLight {
  glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels, of unit length
  glm::vec3 color{1.0f};                   // colour times intensity
};

// What one frame of a scene shows: every renderer and 3D text that is switched on, on an object
// that is active in the hierarchy, in hierarchy order, and the scene's first such directional
// light.
struct DrawList {
  std::vector<MeshDraw> meshes;
  std::vector<TextDraw> texts;
  std::optional<SunLight> sun;
};

DrawList CollectDrawList(const Scene& scene);

}  // namespace tessaro::engine

#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kind.h"
#include "engine/scene/color.h"

namespace tessaro::engine {

class Scene;
class SkinnedMeshRenderer;
class TextMesh;

// A shape to draw: a renderer's shape, or one submesh of its model mesh, placed in the world, and
// the material it is drawn with (nullptr: the default material). A skinned mesh is posed by the
// bones of its renderer (`skin`).
struct MeshDraw {
  MeshKind mesh = MeshKind::box;
  glm::vec3 size{1.0f};
  glm::mat4 model{1.0f};
  const Material* material = nullptr;
  std::shared_ptr<const Mesh> modelMesh;  // drawn in place of the shape when set
  std::uint32_t submesh = 0;
  const SkinnedMeshRenderer* skin = nullptr;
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

// A point or spot light: it reaches `range` from its place; a spot light only within its cone.
struct Lamp {
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // where a spot light shines, of unit length
  glm::vec3 color{1.0f};                  // colour times intensity
  float range = 10.0f;
  float coneCosine = -1.0f;  // cosine of half the spot's angle; -1 for a point light
};

// What one frame of a scene shows: every renderer (one draw per submesh of a model mesh) and 3D
// text that is switched on, on an object that is active in the hierarchy, in hierarchy order, the
// scene's first such directional light, and its first kMaxLamps point and spot lights.
struct DrawList {
  static constexpr std::size_t kMaxLamps = 4;

  std::vector<MeshDraw> meshes;
  std::vector<TextDraw> texts;
  std::optional<SunLight> sun;
  std::vector<Lamp> lamps;

  // Holds what the scene shows now in place of what the list held; the list keeps its memory, so
  // collecting a frame like the last one allocates nothing.
  void Collect(const Scene& scene);
};

}  // namespace tessaro::engine

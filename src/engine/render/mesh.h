#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_geometry.h"

namespace tessaro::engine {

// The most joints one skinned mesh may be bound to: the joint matrices of a draw fit one uniform
// block of the window backend.
inline constexpr std::size_t kMostJoints = 64;

// The joints that move one vertex of a skinned mesh and how much each does (the weights add up
// to 1; unused slots weigh 0).
struct VertexInfluences {
  glm::u8vec4 joints{0};
  glm::vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

// A run of triangles drawn with one material: `count` indices from index `first`. `material` is
// the number of the model's material, -1 for none (the default material).
struct Submesh {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  std::int32_t material = -1;
};

// The box around the vertices that one joint moves, in that joint's space at rest.
struct JointBounds {
  std::uint32_t joint = 0;
  Bounds box;
};

// A triangle mesh read from a model file, in the engine's axes, kept on the CPU: a window backend
// uploads it once and every renderer that names it shares that copy. A renderer's material number
// i draws submesh i.
//
// A skinned mesh also has, per vertex, up to four joints and their weights; per joint its inverse
// bind matrix (from the mesh's space to the joint's at rest), shared by every mesh of the same
// skin; and the boxes of the vertices each joint moves, so that a posed mesh's extent follows its
// joints.
struct Mesh {
  std::string name;
  MeshGeometry geometry;
  std::vector<Submesh> submeshes;
  std::vector<VertexInfluences> influences;  // empty, or one per vertex
  std::shared_ptr<const std::vector<glm::mat4>> bindPoses;
  std::vector<JointBounds> jointBounds;

  bool skinned() const { return !influences.empty(); }
  std::size_t jointCount() const { return bindPoses ? bindPoses->size() : 0; }
};

}  // namespace tessaro::engine

#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_geometry.h"
#include "engine/window/gl_object.h"

namespace tessaro::engine {

class GameObject;
class SkinnedMeshRenderer;

// The joint matrices of one frame's skinned draws, gathered in one uniform buffer that goes to
// the graphics card once per frame; each draw binds its own range of it at kJointsBinding, in the
// lit pass and the shadow pass alike.
class JointPalette {
 public:
  JointPalette();

  // Where a renderer's matrices lie in the buffer, the frame they pose its mesh in (the draw's
  // model matrix), and the box its posed vertices stay within, in the world.
  struct Posed {
    GLintptr offset = 0;
    glm::mat4 frame{1.0f};
    Bounds bounds;
  };

  // Forgets the last frame's matrices.
  void Clear();
  // The matrices of `renderer` posing `mesh` as its bones stand now: per joint, the bone's world
  // placement times the joint's inverse bind matrix, relative to the renderer's frame (its root
  // bone, or its own object when that is gone). The pieces of one character, which have the same
  // bones, frame and inverse bind matrices, share one set. A missing bone leaves the vertices it
  // moves where the rest pose has them.
  Posed Pose(const SkinnedMeshRenderer& renderer, const Mesh& mesh);
  // Hands this frame's matrices to the graphics card.
  void Upload();
  // Binds the matrices at `offset` for the draws that follow.
  void Bind(GLintptr offset) const;

 private:
  // Whether `renderer` poses the same as the renderer before it.
  bool SameAsLast(const SkinnedMeshRenderer& renderer, const GameObject& frame,
                  const Mesh& mesh) const;
  void PlaceBones(const SkinnedMeshRenderer& renderer, const glm::mat4& frame, const Mesh& mesh);

  std::size_t alignment_;             // in matrices: where a renderer's matrices may start
  std::vector<glm::mat4> matrices_;   // the buffer's contents
  std::vector<glm::mat4> boneWorld_;  // the last renderer's bones, placed in the world
  // What the last renderer posed with.
  std::vector<const GameObject*> lastBones_;
  const GameObject* lastFrame_ = nullptr;
  const std::vector<glm::mat4>* lastBindPoses_ = nullptr;
  Posed last_;
  GlBuffer buffer_;
};

}  // namespace tessaro::engine

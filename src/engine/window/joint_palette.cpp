/*
 * Turns the bones of skinned renderers into joint matrices, appended to one array that goes to a
 * uniform buffer in a single upload. A frame runs in order: Clear, Pose for the renderers, Upload,
 * then Bind with the offsets Pose returned. Pose remembers what the last renderer posed with, so
 * neighbours sharing a skeleton reuse its matrices and only their bounds are worked out anew.
 */
#include "engine/window/joint_palette.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/window/shader_sources.h"

namespace tessaro::engine {
namespace {

constexpr auto kMatrixBytes = static_cast<GLintptr>(sizeof(glm::mat4));
// A draw binds a whole block, however few joints its mesh has.
constexpr auto kBlockBytes = static_cast<GLsizeiptr>(kMostJoints * sizeof(glm::mat4));

// The driver's offset alignment in whole matrices, rounded up: 256 bytes become 4 matrices of 64
// bytes, and 16 bytes become 1. The query needs a current OpenGL context, so the constructor does
// too.
std::size_t OffsetAlignment() {
  GLint bytes = 0;
  glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &bytes);
  return std::max<std::size_t>(
      1, (static_cast<std::size_t>(bytes) + sizeof(glm::mat4) - 1) / sizeof(glm::mat4));
}

const GameObject& FrameOf(const SkinnedMeshRenderer& renderer) {
  const GameObject* root = renderer.rootBone.get();
  return root != nullptr ? *root : renderer.gameObject();
}

}  // namespace

JointPalette::JointPalette() : alignment_(OffsetAlignment()), buffer_(NewGlName(glGenBuffers)) {}

// Resetting lastFrame_ is enough to make the next Pose start a new set, since no frame object has
// a null address.
void JointPalette::Clear() {
  matrices_.clear();
  lastFrame_ = nullptr;
}

bool JointPalette::SameAsLast(const SkinnedMeshRenderer& renderer, const GameObject& frame,
                              const Mesh& mesh) const {
  // Bind poses match by address, not by content. The size check also lets the loop below index
  // both lists with one i.
  if (&frame != lastFrame_ || mesh.bindPoses.get() != lastBindPoses_ ||
      renderer.bones.size() != lastBones_.size()) {
    return false;
  }
  for (std::size_t i = 0; i < lastBones_.size(); ++i) {
    if (renderer.bones[i].get() != lastBones_[i]) return false;
  }
  return true;
}

// Each bone's world placement; a bone whose parent is an earlier bone builds on that one's.
void JointPalette::PlaceBones(const SkinnedMeshRenderer& renderer, const glm::mat4& frame,
                              const Mesh& mesh) {
  const std::vector<glm::mat4>& bindPoses = *mesh.bindPoses;
  boneWorld_.clear();
  lastBones_.clear();
  for (std::size_t i = 0; i < bindPoses.size(); ++i) {
    const GameObject* bone = i < renderer.bones.size() ? renderer.bones[i].get() : nullptr;
    lastBones_.push_back(bone);
    if (bone == nullptr) {
      // Pose multiplies this by the inverse frame and the bind pose, which cancel it to the
      // identity.
      boneWorld_.push_back(frame * glm::inverse(bindPoses[i]));
      continue;
    }
    // The search stops short of the bone itself. Missing bones are stored as null, so without the
    // null check below a bone with no parent would match one of them.
    const auto parent = std::find(lastBones_.begin(), lastBones_.end() - 1, bone->parent());
    boneWorld_.push_back(bone->parent() != nullptr && parent != lastBones_.end() - 1
                             ? boneWorld_[static_cast<std::size_t>(parent - lastBones_.begin())] *
                                   bone->transform().localMatrix()
                             : bone->transform().localToWorldMatrix());
  }
}

JointPalette::Posed JointPalette::Pose(const SkinnedMeshRenderer& renderer, const Mesh& mesh) {
  const GameObject& frameObject = FrameOf(renderer);
  if (!SameAsLast(renderer, frameObject, mesh)) {
    last_.frame = frameObject.transform().localToWorldMatrix();
    PlaceBones(renderer, last_.frame, mesh);
    lastFrame_ = &frameObject;
    lastBindPoses_ = mesh.bindPoses.get();
    // Rounds up to the next allowed start: with 5 matrices held and an alignment of 4, the set
    // starts at 8 and identities fill 5 to 7.
    const std::size_t start = (matrices_.size() + alignment_ - 1) / alignment_ * alignment_;
    matrices_.resize(start, glm::mat4(1.0f));
    last_.offset = static_cast<GLintptr>(start) * kMatrixBytes;
    const glm::mat4 toFrame = glm::inverse(last_.frame);
    for (std::size_t i = 0; i < boneWorld_.size(); ++i) {
      matrices_.push_back(toFrame * boneWorld_[i] * (*mesh.bindPoses)[i]);
    }
  }
  Posed posed = last_;
  // The box grows from the frame's origin, so a mesh without joint bounds gets a single point
  // there.
  posed.bounds = Bounds{glm::vec3(last_.frame[3]), glm::vec3(last_.frame[3])};
  for (const JointBounds& moved : mesh.jointBounds) {
    posed.bounds = posed.bounds.Union(moved.box.Placed(boneWorld_[moved.joint]));
  }
  return posed;
}

void JointPalette::Upload() {
  if (matrices_.empty()) return;
  const auto used = static_cast<GLsizeiptr>(matrices_.size()) * kMatrixBytes;
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_.id());
  // The spare block keeps a full kBlockBytes range inside the buffer even when it starts at the
  // last set. Passing null gives fresh storage, so draws still reading the old contents need not
  // finish first.
  glBufferData(GL_UNIFORM_BUFFER, used + kBlockBytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, used, matrices_.data());
}

void JointPalette::Bind(GLintptr offset) const {
  glBindBufferRange(GL_UNIFORM_BUFFER, kJointsBinding, buffer_.id(), offset, kBlockBytes);
}

}  // namespace tessaro::engine

#pragma once

#include <optional>
#include <string>

#include "engine/window/shader_program.h"

namespace tessaro::engine {

// A program drawing meshes in the scene, with the places of its uniforms. A skinned one poses
// each vertex by the joint matrices bound at kJointsBinding.
struct SurfaceProgram {
  ShaderProgram program;
  GLint model = -1;
  GLint normalMatrix = -1;
  GLint viewProjection = -1;
  GLint shadowMatrix = -1;
  GLint color = -1;
  GLint mainTexture = -1;
  GLint shadowMap = -1;
  GLint shadowTexel = -1;
  GLint toLight = -1;
  GLint lightColor = -1;
  GLint skyAmbient = -1;
  GLint groundAmbient = -1;
  GLint cameraPosition = -1;
  GLint lampCount = -1;
  GLint lampPosition = -1;  // arrays of DrawList::kMaxLamps
  GLint lampDirection = -1;
  GLint lampColor = -1;
  GLint lampRange = -1;
  GLint lampCone = -1;

  static std::optional<SurfaceProgram> Build(const char* fragmentSource, bool skinned,
                                             std::string& problem);
};

// The program of the shadow pass, for rigid or skinned meshes.
struct DepthProgram {
  ShaderProgram program;
  GLint model = -1;
  GLint lightViewProjection = -1;

  static std::optional<DepthProgram> Build(bool skinned, std::string& problem);
};

}  // namespace tessaro::engine

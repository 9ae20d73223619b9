/*
 * Builds the programs for drawing surfaces and for the shadow pass, and stores their uniform
 * locations so that drawing needs no lookups by name. Both Build functions go through
 * BuildProgram, which assembles the vertex source, links it and connects the joint block. A
 * failure gives an empty result, with the reason left in `problem`.
 */
#include "engine/window/surface_programs.h"

#include <utility>

#include "engine/window/shader_sources.h"

namespace tessaro::engine {
namespace {

std::optional<ShaderProgram> BuildProgram(const char* vertexBody, const char* fragmentSource,
                                          bool skinned, std::string& problem) {
  // Kept in a local because Build reads it through c_str().
  const std::string vertex = VertexShader(vertexBody, skinned);
  std::optional<ShaderProgram> built =
      ShaderProgram::Build(vertex.c_str(), fragmentSource, problem);
  // The block's binding is part of the linked program's state, so setting it once here is enough.
  if (built && skinned) built->BindUniformBlock("Joints", kJointsBinding);
  return built;
}

}  // namespace

std::optional<SurfaceProgram> SurfaceProgram::Build(const char* fragmentSource, bool skinned,
                                                    std::string& problem) {
  std::optional<ShaderProgram> built =
      BuildProgram(kSurfaceVertexShader, fragmentSource, skinned, problem);
  if (!built) return std::nullopt;
  SurfaceProgram s{std::move(*built)};
  const ShaderProgram& p = s.program;
  // Uniforms the fragment shader leaves out stay at -1, where GL ignores writes: with
  // kTextFragmentShader that holds for the light and lamp locations, so lit and text programs can
  // share the code that sets them. An array's bare name gives the location of its first element.
  s.model = p.Location("uModel");
  s.normalMatrix = p.Location("uNormalMatrix");
  s.viewProjection = p.Location("uViewProjection");
  s.shadowMatrix = p.Location("uShadowMatrix");
  s.color = p.Location("uColor");
  s.mainTexture = p.Location("uMainTexture");
  s.shadowMap = p.Location("uShadowMap");
  s.shadowTexel = p.Location("uShadowTexel");
  s.toLight = p.Location("uToLight");
  s.lightColor = p.Location("uLightColor");
  s.skyAmbient = p.Location("uSkyAmbient");
  s.groundAmbient = p.Location("uGroundAmbient");
  s.cameraPosition = p.Location("uCameraPosition");
  s.lampCount = p.Location("uLampCount");
  s.lampPosition = p.Location("uLampPosition");
  s.lampDirection = p.Location("uLampDirection");
  s.lampColor = p.Location("uLampColor");
  s.lampRange = p.Location("uLampRange");
  s.lampCone = p.Location("uLampCone");
  return s;
}

std::optional<DepthProgram> DepthProgram::Build(bool skinned, std::string& problem) {
  std::optional<ShaderProgram> built =
      BuildProgram(kDepthVertexShader, kDepthFragmentShader, skinned, problem);
  if (!built) return std::nullopt;
  DepthProgram d{std::move(*built)};
  d.model = d.program.Location("uModel");
  d.lightViewProjection = d.program.Location("uLightViewProjection");
  return d;
}

}  // namespace tessaro::engine

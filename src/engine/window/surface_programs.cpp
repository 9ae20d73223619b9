#include "engine/window/surface_programs.h"

#include <utility>

#include "engine/window/shader_sources.h"

namespace tessaro::engine {

std::optional<SurfaceProgram> SurfaceProgram::Build(const char* fragmentSource,
                                                    std::string& problem) {
  std::optional<ShaderProgram> built =
      ShaderProgram::Build(kSurfaceVertexShader, fragmentSource, problem);
  if (!built) return std::nullopt;
  SurfaceProgram s{std::move(*built)};
  const ShaderProgram& p = s.program;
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

std::optional<DepthProgram> DepthProgram::Build(std::string& problem) {
  std::optional<ShaderProgram> built =
      ShaderProgram::Build(kDepthVertexShader, kDepthFragmentShader, problem);
  if (!built) return std::nullopt;
  DepthProgram d{std::move(*built)};
  d.model = d.program.Location("uModel");
  d.lightViewProjection = d.program.Location("uLightViewProjection");
  return d;
}

}  // namespace tessaro::engine

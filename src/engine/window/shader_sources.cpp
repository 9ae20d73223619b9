/*
 * Holds the GLSL text of the renderer's programs and puts vertex shaders together from pieces. The
 * vertex bodies have no #version line and call Skinning(), so they compile only by way of
 * VertexShader; the fragment sources are complete as they stand. Uniforms are looked up by these
 * names from C++, so one renamed here alone gets location -1 and silently loses its value.
 */
#include "engine/window/shader_sources.h"

#include "engine/render/mesh.h"

namespace tessaro::engine {
namespace {

// Joint matrices for the vertex shaders (the "Joints" block) and their blend, `Skinning()`.
const char* const kSkinning = R"(
#ifdef SKINNED
layout(location = 3) in uvec4 aJoints;
layout(location = 4) in vec4 aWeights;
layout(std140) uniform Joints {
  mat4 uJoints[MOST_JOINTS];
};
// The blend of the vertex's four joint matrices: from the mesh's space to the skin's frame.
mat4 Skinning() {
  return aWeights.x * uJoints[aJoints.x] + aWeights.y * uJoints[aJoints.y] +
         aWeights.z * uJoints[aJoints.z] + aWeights.w * uJoints[aJoints.w];
}
#else
mat4 Skinning() {
  return mat4(1.0);
}
#endif
)";

}  // namespace

// The order is fixed: #version must lead, and both defines must precede kSkinning, which tests
// SKINNED and sizes its array by MOST_JOINTS. Without SKINNED, Skinning() is the identity, so one
// body serves rigid and skinned meshes.
std::string VertexShader(const char* body, bool skinned) {
  return "#version 330 core\n#define MOST_JOINTS " + std::to_string(kMostJoints) + "\n" +
         (skinned ? "#define SKINNED\n" : "") + kSkinning + body;
}

// Skinning comes before uModel. Attribute locations 3 and 4 belong to the skinning code. vNormal
// may not have unit length, so the lit shader normalises it.
const char* const kSurfaceVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadowCoord;
void main() {
  mat4 skin = Skinning();
  vec4 world = uModel * (skin * vec4(aPosition, 1.0));
  vWorld = world.xyz;
  vNormal = uNormalMatrix * (mat3(skin) * aNormal);
  vUv = aUv;
  vShadowCoord = uShadowMatrix * world;
  gl_Position = uViewProjection * world;
}
)";

// uToLight must have unit length, since its dot product with the normal serves as a cosine. The
// depth bias grows as light grazes the surface, against self-shadowing: 0.0008 face on, 0.004 edge
// on, 0.0024 at facing 0.5. Points outside the shadow map count as lit. A lamp at half its range
// gives (1 - 0.25) squared, about 0.56 of its colour; a cone of -1 or less marks a point light.
// uLampCount must not exceed kMaxLamps. Back faces flip their normal, so both sides are lit.
const char* const kLitFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadowCoord;
uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
const int kMaxLamps = 4;
uniform int uLampCount;
uniform vec3 uLampPosition[kMaxLamps];
uniform vec3 uLampDirection[kMaxLamps];
uniform vec3 uLampColor[kMaxLamps];
uniform float uLampRange[kMaxLamps];
uniform float uLampCone[kMaxLamps];
out vec4 fragColor;

// The light of the point and spot lights: fading to nothing at their range, and for a spot
// light at the rim of its cone.
vec3 LampLight(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLampCount; ++i) {
    vec3 toLamp = uLampPosition[i] - vWorld;
    float distance = length(toLamp);
    vec3 l = toLamp / max(distance, 1e-4);
    float fade = clamp(1.0 - pow(distance / uLampRange[i], 2.0), 0.0, 1.0);
    float cone = smoothstep(uLampCone[i], uLampCone[i] + 0.05, dot(-l, uLampDirection[i]));
    if (uLampCone[i] <= -1.0) cone = 1.0;
    sum += uLampColor[i] * max(dot(n, l), 0.0) * fade * fade * cone;
  }
  return sum;
}

// The share of light that reaches the point: four filtered taps around it in the shadow map,
// each comparing four texels, so the shadow's edge fades over a few texels.
float Sunlit(float facing) {
  vec3 p = vShadowCoord.xyz / vShadowCoord.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float depth = p.z - mix(0.004, 0.0008, facing);
  float spread = uShadowTexel * 1.2;
  float lit = texture(uShadowMap, vec3(p.xy + vec2(-spread, -spread), depth));
  lit += texture(uShadowMap, vec3(p.xy + vec2(spread, -spread), depth));
  lit += texture(uShadowMap, vec3(p.xy + vec2(-spread, spread), depth));
  lit += texture(uShadowMap, vec3(p.xy + vec2(spread, spread), depth));
  return lit * 0.25;
}

void main() {
  vec4 albedo = texture(uMainTexture, vUv) * uColor;
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float facing = dot(n, uToLight);
  float sunlit = facing > 0.0 ? Sunlit(facing) : 0.0;
  vec3 toEye = normalize(uCameraPosition - vWorld);
  float shine = pow(max(dot(n, normalize(uToLight + toEye)), 0.0), 40.0) * 0.3;
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 lit = albedo.rgb * (ambient + uLightColor * max(facing, 0.0) * sunlit + LampLight(n));
  fragColor = vec4(lit + uLightColor * shine * sunlit, albedo.a);
}
)";

// Discarded fragments write no depth either, so the empty parts of a glyph's quad do not hide what
// is behind them. Partial coverage goes into alpha and needs blending to show as soft edges.
const char* const kTextFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uMainTexture;
out vec4 fragColor;
void main() {
  float coverage = texture(uMainTexture, vUv).r;
  if (coverage < 0.02) discard;
  fragColor = vec4(uColor.rgb, uColor.a * coverage);
}
)";

// Poses and places vertices just as kSurfaceVertexShader does; a change to one must be made in the
// other, or shadows part from their meshes.
const char* const kDepthVertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * uModel * (Skinning() * vec4(aPosition, 1.0));
}
)";

// Depth is written without any output from the shader, and the shadow framebuffer has no colour
// attachment.
const char* const kDepthFragmentShader = R"(#version 330 core
void main() {}
)";

}  // namespace tessaro::engine

#pragma once

namespace tessaro::engine {

// GLSL 3.30 sources of the renderer's programs.

// Shared by the lit and the text programs: places a mesh in the world and on the screen.
extern const char* const kSurfaceVertexShader;
// Colour times texture, lit by a directional light with a soft shadow and by hemisphere ambient.
extern const char* const kLitFragmentShader;
// 3D text: the material colour where the glyph atlas has coverage, unlit.
extern const char* const kTextFragmentShader;
// The shadow pass: depth as seen from the light.
extern const char* const kDepthVertexShader;
extern const char* const kDepthFragmentShader;

}  // namespace tessaro::engine

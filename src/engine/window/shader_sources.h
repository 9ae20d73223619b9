#pragma once

#include <string>

namespace tessaro::engine {

// GLSL 3.30 sources of the renderer's programs.

// The uniform block binding that holds a skinned draw's joint matrices.
inline constexpr unsigned kJointsBinding = 0;

// The source of a vertex shader out of one of the bodies below; a skinned one poses each vertex
// by its four joints, whose matrices come in the uniform block "Joints".
std::string VertexShader(const char* body, bool skinned);

// Vertex shader bodies (for VertexShader). Shared by the lit and the text programs: places a mesh
// in the world and on the screen.
extern const char* const kSurfaceVertexShader;
// Colour times texture, lit by a directional light with a soft shadow and by hemisphere ambient.
extern const char* const kLitFragmentShader;
// 3D text: the material colour where the glyph atlas has coverage, unlit.
extern const char* const kTextFragmentShader;
// The shadow pass: depth as seen from the light (a vertex shader body, and its fragment shader).
extern const char* const kDepthVertexShader;
extern const char* const kDepthFragmentShader;

}  // namespace tessaro::engine

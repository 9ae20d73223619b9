#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/log.h"
#include "engine/scene/world_services.h"
#include "engine/window/font_atlas.h"
#include "engine/window/gl_texture.h"
#include "engine/window/joint_palette.h"
#include "engine/window/mesh_cache.h"
#include "engine/window/shadow_map.h"
#include "engine/window/surface_programs.h"
#include "engine/window/text_cache.h"
#include "engine/window/texture_cache.h"

namespace tessaro::engine {

class Camera;
struct MeshDraw;

// Draws scenes with OpenGL 3.3 into the framebuffer bound when drawing starts: the main camera's
// view of every shape, model mesh and 3D text that is switched on, lit by the scene's directional
// light (or a default one from above when it has none) with soft shadows, and by ambient light.
// Skinned meshes are posed on the graphics card by their bones' matrices.
// Needs a current OpenGL context from creation to destruction.
class GlRenderer {
 public:
  // Fails, saying why in `problem`, when the shaders cannot be built. A font that cannot be read
  // is reported in the log; texts are then not drawn.
  static std::unique_ptr<GlRenderer> Create(std::filesystem::path scenesFolder,
                                            const std::filesystem::path& fontFile, Log& log,
                                            std::string& problem);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws one frame of `scene` on a framebuffer of `drawableSize` pixels.
  void Draw(const Scene& scene, glm::ivec2 drawableSize);

  // A scene's renderer seam that draws through this renderer, which must outlive it, on a
  // framebuffer of the display's size (Screen).
  std::unique_ptr<SceneRenderer> ForScene();

 private:
  struct Prepared;
  struct Frame;
  // The programs, each for rigid meshes and for skinned ones.
  struct Programs {
    SurfaceProgram lit;
    SurfaceProgram litSkinned;
    SurfaceProgram text;
    DepthProgram depth;
    DepthProgram depthSkinned;
  };

  GlRenderer(Programs programs, std::filesystem::path scenesFolder, std::optional<FontAtlas> font,
             Log& log);

  // Fills the frame for drawing `scene` through `camera`.
  void Prepare(const Scene& scene, const Camera& camera, glm::vec2 screen, Frame& frame);
  // The draw's mesh, ready to draw, or nothing for a draw that shows nothing.
  std::optional<Prepared> PrepareDraw(const MeshDraw& draw, const Frame& frame);
  void DrawShadows(const Frame& frame);
  void DrawSurfaces(const Frame& frame);
  void DrawTexts(const Frame& frame);
  void UseSurfaceProgram(const SurfaceProgram& program, const Frame& frame) const;

  Programs programs_;
  MeshCache meshes_;
  JointPalette joints_;
  TextureCache textures_;
  ShadowMap shadowMap_;
  std::optional<FontAtlas> font_;
  std::optional<GlTexture> fontTexture_;
  std::optional<TextCache> texts_;
  // The last frame drawn; the next one is prepared in its place and reuses its memory.
  std::unique_ptr<Frame> frame_;
};

}  // namespace tessaro::engine

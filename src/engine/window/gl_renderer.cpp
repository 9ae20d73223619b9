/*
 * Draws a scene through its main camera in three passes: shadows, surfaces, then 3D texts. Draw
 * first lets Prepare collect the scene and turn its meshes into Prepared items, split into rigid,
 * skinned and blended lists, and upload the joint matrices before a pass uses them. One Frame is
 * kept and refilled by each Draw, and the passes read from it. They also share OpenGL state such
 * as blending, culling and the depth mask, so their order matters, as does what each one switches
 * back.
 */
#include "engine/window/gl_renderer.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <utility>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"
#include "engine/window/draw_list.h"
#include "engine/window/shader_sources.h"

namespace tessaro::engine {
namespace {

// Light for scenes that have no directional light of their own: from above, a little from the
// front left.
const SunLight kDefaultSun{glm::normalize(glm::vec3(0.35f, -1.0f, 0.45f)), glm::vec3(1.0f)};
const glm::vec3 kSkyAmbient{0.42f, 0.44f, 0.50f};
const glm::vec3 kGroundAmbient{0.24f, 0.22f, 0.20f};
// Surfaces without a material.
const Material kDefaultMaterial{"Default-Material", {0.8f, 0.8f, 0.8f, 1.0f}, "", nullptr};

constexpr GLenum kMainTextureUnit = GL_TEXTURE0;
// The shadow map has a unit to itself, so it stays bound while the main texture changes from item
// to item.
constexpr GLenum kShadowMapUnit = GL_TEXTURE1;

// What a sampler uniform holds to read the texture bound to `unit`.
constexpr int SamplerIndex(GLenum unit) {
  // GL_TEXTURE1 gives 1: a sampler takes the unit's number and not its enum value.
  return static_cast<int>(unit - GL_TEXTURE0);
}

glm::vec4 ToVec4(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

// A mirroring placement turns the triangles' winding round.
void SetFrontFace(const glm::mat4& model) {
  // Clockwise triangles face the front here. A scale of (-1, 1, 1) has determinant -1 and makes
  // them counter-clockwise, and culling would then remove the wrong side.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
}

void SetLamps(const SurfaceProgram& program, const std::vector<Lamp>& lamps) {
  constexpr std::size_t kMost = DrawList::kMaxLamps;
  std::array<glm::vec3, kMost> positions, directions, colors;
  std::array<float, kMost> ranges, cones;
  // The arrays have room for kMaxLamps, and entries from count onwards stay uninitialised, so the
  // spans below end at count.
  const std::size_t count = std::min(lamps.size(), kMost);
  for (std::size_t i = 0; i < count; ++i) {
    positions[i] = lamps[i].position;
    directions[i] = lamps[i].direction;
    colors[i] = lamps[i].color;
    ranges[i] = lamps[i].range;
    cones[i] = lamps[i].coneCosine;
  }
  ShaderProgram::Set(program.lampCount, static_cast<int>(count));
  ShaderProgram::Set(program.lampPosition, std::span<const glm::vec3>(positions.data(), count));
  ShaderProgram::Set(program.lampDirection, std::span<const glm::vec3>(directions.data(), count));
  ShaderProgram::Set(program.lampColor, std::span<const glm::vec3>(colors.data(), count));
  ShaderProgram::Set(program.lampRange, std::span<const float>(ranges.data(), count));
  ShaderProgram::Set(program.lampCone, std::span<const float>(cones.data(), count));
}

// Sorts far to near, stably: items equally far keep their order. Unlike std::stable_sort it needs
// no buffer, so sorting allocates nothing; the lists it sorts (blended shapes, 3D texts) are short.
template <class Item, class Distance>
void SortFarToNear(std::vector<Item>& items, Distance distance) {
  const auto farther = [&distance](const Item& a, const Item& b) {
    return distance(a) > distance(b);
  };
  // An insertion sort: the items before next are already in order, and the rotation moves next in
  // front of the first nearer one. Distances 5, 3, 8 become 8, 5, 3 in the last step. An equal
  // item is not nearer, so next stays behind it.
  for (auto next = items.begin(); next != items.end(); ++next) {
    std::rotate(std::upper_bound(items.begin(), next, *next, farther), next, next + 1);
  }
}

// Ties a scene's rendering to the shared renderer. It holds a reference, so the renderer must
// outlive it, and it asks for the screen's size at each call, so a new size counts from the next
// frame.
class SceneDrawing final : public SceneRenderer {
 public:
  explicit SceneDrawing(GlRenderer& renderer) : renderer_(renderer) {}
  void Render(const Scene& scene) override {
    const Screen& screen = Screen::Shared();
    renderer_.Draw(scene, {screen.width, screen.height});
  }

 private:
  GlRenderer& renderer_;
};

// Limits drawing to the camera's rectangle and fills it with the camera's background; the rest of
// the screen is black.
void ClearView(const Camera& camera, glm::vec2 screen) {
  const glm::vec4 r = camera.rect;
  // A camera that fills the screen needs no black border, so the extra clear is skipped. This
  // clear reaches the whole target because Draw has switched the scissor test off.
  if (r != glm::vec4(0, 0, 1, 1)) {
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // The rectangle is in fractions of the screen: (0.5, 0, 0.5, 1) on 800 by 600 pixels starts at x
  // 400 and is 400 wide and 600 high.
  const auto x = static_cast<GLint>(r.x * screen.x);
  const auto y = static_cast<GLint>(r.y * screen.y);
  const auto width = static_cast<GLsizei>(r.z * screen.x);
  const auto height = static_cast<GLsizei>(r.w * screen.y);
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
  // Clearing ignores the viewport but obeys the scissor, so without this the background would fill
  // the whole screen.
  glEnable(GL_SCISSOR_TEST);
  const Color& background = camera.backgroundColor;
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

// A shape ready to draw: its mesh (the indices from `first`), texture and colour, where it lies,
// and for a skinned mesh where its joint matrices lie in the frame's palette.
struct GlRenderer::Prepared {
  // The mesh and the texture are borrowed from the renderer's caches, not owned.
  const GlMesh* mesh;
  std::uint32_t first;
  std::uint32_t count;
  const GlTexture* texture;
  glm::vec4 color;
  glm::mat4 model;
  Bounds bounds;   // in the world
  float distance;  // of the bounds' centre from the camera, along its view
  // Empty for a rigid item; its presence also chooses the skinned program and the list of opaque
  // items.
  std::optional<GLintptr> joints;

  void Draw() const { mesh->Draw(first, count); }
};

// What the passes need to know of one frame. It is reused from frame to frame, so its lists keep
// their memory.
struct GlRenderer::Frame {
  DrawList list;  // its texts far to near
  glm::mat4 viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
  SunLight sun;
  glm::mat4 lightViewProjection{1.0f};
  std::vector<Prepared> opaque;         // rigid meshes
  std::vector<Prepared> opaqueSkinned;  // posed by their joints
  std::vector<Prepared> blended;        // far to near

  float DistanceOf(const glm::vec3& point) const {
    // The depth along the view, not the straight distance: from a camera at the origin looking
    // along +z, the point (3, 0, 5) is 5 away. Points behind the camera come out negative.
    return glm::dot(point - cameraPosition, cameraForward);
  }
};

// Builds the shader programs before anything else; if one fails, there is no renderer and the
// reason is in `problem`. A font that cannot be baked is merely logged, since the rest of the
// scene can be drawn without it.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::filesystem::path scenesFolder,
                                               const std::filesystem::path& fontFile, Log& log,
                                               std::string& problem) {
  std::optional<SurfaceProgram> lit = SurfaceProgram::Build(kLitFragmentShader, false, problem);
  if (!lit) return nullptr;
  std::optional<SurfaceProgram> litSkinned =
      SurfaceProgram::Build(kLitFragmentShader, true, problem);
  if (!litSkinned) return nullptr;
  std::optional<SurfaceProgram> text = SurfaceProgram::Build(kTextFragmentShader, false, problem);
  if (!text) return nullptr;
  std::optional<DepthProgram> depth = DepthProgram::Build(false, problem);
  if (!depth) return nullptr;
  std::optional<DepthProgram> depthSkinned = DepthProgram::Build(true, problem);
  if (!depthSkinned) return nullptr;
  // Kept apart from `problem`, so that a missing font does not look like a failed creation.
  std::string fontProblem;
  std::optional<FontAtlas> font = FontAtlas::Bake(fontFile, fontProblem);
  if (!font) log.Error(fontProblem + "; 3D texts are not drawn");
  Programs programs{std::move(*lit), std::move(*litSkinned), std::move(*text), std::move(*depth),
                    std::move(*depthSkinned)};
  return std::unique_ptr<GlRenderer>(
      new GlRenderer(std::move(programs), std::move(scenesFolder), std::move(font), log));
}

GlRenderer::GlRenderer(Programs programs, std::filesystem::path scenesFolder,
                       std::optional<FontAtlas> font, Log& log)
    : programs_(std::move(programs)),
      textures_(std::move(scenesFolder), log),
      font_(std::move(font)),
      frame_(std::make_unique<Frame>()) {
  // The font's texture and the text meshes exist together or not at all, which is why DrawTexts
  // tests just texts_. Both are made from the member, as the parameter has been moved from.
  if (font_) {
    fontTexture_ = GlTexture::FromCoverage(font_->side(), font_->coverage());
    texts_.emplace(*font_);
  }
}

// Defined here, where Frame is complete, as deleting the held frame needs its full type.
GlRenderer::~GlRenderer() = default;

std::unique_ptr<SceneRenderer> GlRenderer::ForScene() {
  return std::make_unique<SceneDrawing>(*this);
}

std::optional<GlRenderer::Prepared> GlRenderer::PrepareDraw(const MeshDraw& draw,
                                                            const Frame& frame) {
  // A placement squashed flat, such as a scale of 0 along one axis, has no inverse, and
  // DrawSurfaces needs one for the normals. Such a draw is left out of all passes.
  if (std::abs(glm::determinant(glm::mat3(draw.model))) < 1e-12f) return std::nullopt;
  const GlMesh& mesh =
      draw.modelMesh ? meshes_.Get(draw.modelMesh) : meshes_.Get(draw.mesh, draw.size);
  // A plain shape is drawn whole; a model mesh narrows this to the submesh's range of indices.
  Submesh part{0, mesh.indexCount(), -1};
  if (draw.modelMesh) part = draw.modelMesh->submeshes[draw.submesh];
  if (part.count == 0) return std::nullopt;
  const Material& material = draw.material ? *draw.material : kDefaultMaterial;
  Prepared prepared{&mesh,
                    part.first,
                    part.count,
                    &textures_.Get(material.mainTexture),
                    ToVec4(material.color),
                    draw.model,
                    {},
                    0.0f,
                    std::nullopt};
  // Posing adds the joint matrices to the palette and gives their offset in it. Model and bounds
  // then come from the pose and not from the object's own placement.
  if (draw.skin != nullptr) {
    const JointPalette::Posed posed = joints_.Pose(*draw.skin, *draw.modelMesh);
    prepared.model = posed.frame;
    prepared.joints = posed.offset;
    prepared.bounds = posed.bounds;
  } else {
    prepared.bounds = mesh.bounds().Placed(draw.model);
  }
  prepared.distance = frame.DistanceOf(prepared.bounds.center());
  return prepared;
}

void GlRenderer::Prepare(const Scene& scene, const Camera& camera, glm::vec2 screen, Frame& frame) {
  frame.list.Collect(scene);
  frame.viewProjection = camera.projectionMatrix(screen) * camera.worldToCameraMatrix();
  frame.cameraPosition = camera.transform().position();
  frame.cameraForward = camera.transform().forward();
  frame.sun = frame.list.sun.value_or(kDefaultSun);
  frame.opaque.clear();
  frame.opaqueSkinned.clear();
  frame.blended.clear();
  // Emptied before PrepareDraw adds this frame's poses. They are uploaded together after the loop,
  // before DrawShadows binds the first of them.
  joints_.Clear();
  std::optional<Bounds> casters;
  for (const MeshDraw& draw : frame.list.meshes) {
    std::optional<Prepared> prepared = PrepareDraw(draw, frame);
    if (!prepared) continue;
    // A colour with alpha below 1 or a transparent texture makes an item blended. It then skips
    // the casters below and is not in the lists DrawShadows draws, so it throws no shadow.
    if (prepared->color.a < 1.0f || prepared->texture->transparent()) {
      frame.blended.push_back(*prepared);
      continue;
    }
    (prepared->joints ? frame.opaqueSkinned : frame.opaque).push_back(*prepared);
    casters = casters ? casters->Union(prepared->bounds) : prepared->bounds;
  }
  joints_.Upload();
  // The light's view is fitted to the opaque items' joint bounds. Without such items there is
  // nothing to fit, and the identity does.
  frame.lightViewProjection =
      casters ? LightViewProjection(*casters, frame.sun.direction) : glm::mat4(1.0f);
  SortFarToNear(frame.blended, [](const Prepared& item) { return item.distance; });
  SortFarToNear(frame.list.texts, [&frame](const TextDraw& text) {
    // The matrix's last column is the text's origin in the world, so texts are sorted by that
    // point and not by their middle.
    return frame.DistanceOf(glm::vec3(text.model[3]));
  });
}

void GlRenderer::Draw(const Scene& scene, glm::ivec2 drawableSize) {
  // The caller's framebuffer may be an offscreen one, so it is remembered here and bound again
  // after the shadow pass.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  const Camera* camera = Camera::main(scene);
  // Without a camera, or without an area to draw on, the frame ends as plain black.
  if (camera == nullptr || drawableSize.x <= 0 || drawableSize.y <= 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  const glm::vec2 screen(drawableSize);
  Frame& frame = *frame_;
  Prepare(scene, *camera, screen, frame);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  DrawShadows(frame);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  ClearView(*camera, screen);
  DrawSurfaces(frame);
  DrawTexts(frame);
  // Goes back to OpenGL's defaults, so that what is drawn next is neither clipped to the camera's
  // rectangle nor culled by this renderer's winding.
  glDisable(GL_SCISSOR_TEST);
  glFrontFace(GL_CCW);
  if (texts_) texts_->EndFrame();
}

void GlRenderer::DrawShadows(const Frame& frame) {
  shadowMap_.BeginPass();
  // Both sides of a surface cast shadows, so the winding need not be set per item in this pass.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth a little away from the light, more on slanted surfaces; otherwise lit
  // surfaces would shadow themselves in patches.
  glPolygonOffset(1.5f, 2.0f);
  for (const DepthProgram* depth : {&programs_.depth, &programs_.depthSkinned}) {
    const bool skinned = depth == &programs_.depthSkinned;
    depth->program.Use();
    ShaderProgram::Set(depth->lightViewProjection, frame.lightViewProjection);
    for (const Prepared& item : skinned ? frame.opaqueSkinned : frame.opaque) {
      if (item.joints) joints_.Bind(*item.joints);
      ShaderProgram::Set(depth->model, item.model);
      item.Draw();
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Makes a program current and gives it the values the whole frame shares. Uniform values belong to
// one program, so this is needed for each one used. The model matrix and colour are left to the
// caller, as they change with each item.
void GlRenderer::UseSurfaceProgram(const SurfaceProgram& program, const Frame& frame) const {
  program.program.Use();
  ShaderProgram::Set(program.viewProjection, frame.viewProjection);
  ShaderProgram::Set(program.shadowMatrix, ClipToTextureSpace() * frame.lightViewProjection);
  ShaderProgram::Set(program.mainTexture, SamplerIndex(kMainTextureUnit));
  ShaderProgram::Set(program.shadowMap, SamplerIndex(kShadowMapUnit));
  // The size of one shadow map texel in texture coordinates, which run from 0 to 1: a side of 1000
  // would give 0.001.
  ShaderProgram::Set(program.shadowTexel, 1.0f / static_cast<float>(shadowMap_.side()));
  // The sun's direction is the way its light travels; turned round it points from a surface to the
  // sun, so (0, -1, 0) becomes (0, 1, 0).
  ShaderProgram::Set(program.toLight, -frame.sun.direction);
  ShaderProgram::Set(program.lightColor, frame.sun.color);
  ShaderProgram::Set(program.skyAmbient, kSkyAmbient);
  ShaderProgram::Set(program.groundAmbient, kGroundAmbient);
  ShaderProgram::Set(program.cameraPosition, frame.cameraPosition);
  SetLamps(program, frame.list.lamps);
}

void GlRenderer::DrawSurfaces(const Frame& frame) {
  shadowMap_.Bind(kShadowMapUnit);
  glEnable(GL_CULL_FACE);
  // Switches between the rigid and the skinned program only where the kind of item changes.
  const SurfaceProgram* inUse = nullptr;
  const auto drawEach = [&](const std::vector<Prepared>& items) {
    for (const Prepared& item : items) {
      const SurfaceProgram& program = item.joints ? programs_.litSkinned : programs_.lit;
      if (&program != inUse) {
        UseSurfaceProgram(program, frame);
        inUse = &program;
      }
      if (item.joints) joints_.Bind(*item.joints);
      SetFrontFace(item.model);
      ShaderProgram::Set(program.model, item.model);
      // The inverse transpose keeps normals at right angles to surfaces under uneven scaling: a
      // scale of (2, 1, 1) multiplies them by (0.5, 1, 1).
      ShaderProgram::Set(program.normalMatrix, glm::transpose(glm::inverse(glm::mat3(item.model))));
      ShaderProgram::Set(program.color, item.color);
      item.texture->Bind(kMainTextureUnit);
      item.Draw();
    }
  };
  drawEach(frame.opaque);
  drawEach(frame.opaqueSkinned);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended items are still hidden by opaque ones in front but leave no depth themselves, so they
  // cannot hide one another. Their order, far to near, makes the blending come out right, even
  // where it means switching programs back and forth.
  glDepthMask(GL_FALSE);
  drawEach(frame.blended);
  // Must be on again before the next frame, since clearing the depth buffer obeys this mask too.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::DrawTexts(const Frame& frame) {
  if (!texts_ || frame.list.texts.empty()) return;
  const SurfaceProgram& text = programs_.text;
  UseSurfaceProgram(text, frame);
  fontTexture_->Bind(kMainTextureUnit);
  // Letters are flat, so without culling a text can be seen from behind as well.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Texts are tested against the surfaces' depth but write none, so the empty parts of a letter's
  // rectangle do not cut into other texts.
  glDepthMask(GL_FALSE);
  for (const TextDraw& draw : frame.list.texts) {
    ShaderProgram::Set(text.model, draw.model);
    ShaderProgram::Set(text.color, ToVec4(draw.text->color));
    texts_->Get(draw.text->text, draw.text->characterSize).Draw();
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace tessaro::engine

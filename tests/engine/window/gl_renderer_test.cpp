/*
 * Renders small scenes into an offscreen OpenGL target and checks single pixels of the image read
 * back. The fixture opens a context, creates the renderer and sets up a camera, a sun, a grey
 * floor and a red box; each test alters that scene and calls Draw. World points are projected
 * through the same camera to find the pixel to check, so expectations are written in world
 * coordinates. Most checks compare colours loosely or with another pixel, since exact shades
 * depend on lighting.
 */
#include "engine/window/gl_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/log_recorder.h"
#include "engine/scene/scene.h"
#include "engine/window/frame_target.h"
#include "engine/window/shape_geometry.h"
#include "offscreen_context.h"

namespace tessaro::engine {
namespace {

constexpr glm::ivec2 kSize{160, 120};
const Color kSky{0.1f, 0.2f, 0.3f, 1.0f};

// A grey floor with a red box on it, seen from above and behind, lit from straight above.
class GlRendererTest : public testing::Test {
 protected:
  // The checks live here and not in a constructor because a fatal assertion needs a function
  // returning void; when one fails, GoogleTest skips the test body. The context has to be open
  // before the renderer is created.
  void SetUp() override {
    std::string problem;
    window_ = OpenOffscreenContext(problem);
    ASSERT_TRUE(window_) << problem;
    std::filesystem::create_directories(scenes_ / "textures");
    renderer_ = GlRenderer::Create(scenes_, DefaultFontFile(), log_, problem);
    ASSERT_TRUE(renderer_) << problem;

    GameObject& eye = scene.CreateObject("Camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 5, -6});
    eye.transform().LookAt(glm::vec3(0.0f));
    camera = eye.AddComponent<Camera>();
    camera->backgroundColor = kSky;
    GameObject& sun = scene.CreateObject("Sun");
    // The light aims along its object's forward direction, here straight down, so shadows fall
    // directly below whatever casts them.
    sun.transform().LookAt({0, -1, 0});
    sun.AddComponent<Light>();
    AddShape("Floor", MeshKind::plane, {10, 1, 10}, {0, 0, 0}, {0.6f, 0.6f, 0.6f, 1});
    box = &AddShape("Box", MeshKind::box, {1, 1, 1}, {0, 0.5f, 0}, {0.9f, 0.1f, 0.1f, 1});
  }

  MeshRenderer& AddShape(const char* name, MeshKind kind, glm::vec3 size, glm::vec3 position,
                         Color color) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->mesh = kind;
    renderer->size = size;
    renderer->sharedMaterials.push_back(
        std::make_shared<Material>(Material{name, color, "", nullptr}));
    return *renderer;
  }

  // The order matters: the target is bound before drawing, and resolved before its pixels are
  // read.
  Image Draw() {
    FrameTarget target(1);
    target.Bind(kSize);
    renderer_->Draw(scene, kSize);
    target.Resolve();
    return target.Read();
  }

  // The point must be in view and not hidden, or the pixel shows something else. The fraction is
  // cut off, so pick points well inside a surface.
  glm::u8vec4 PixelAt(const Image& image, glm::vec3 world) const {
    const glm::vec3 screen = camera->WorldToScreenPoint(world, glm::vec2(kSize));
    return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  // Red must be more than twice each of the others: (100, 40, 40) passes, while grey and black do
  // not.
  static bool Reddish(glm::u8vec4 p) { return p.r > 2 * p.g && p.r > 2 * p.b; }

  Log log_{"render-test", false};
  std::filesystem::path scenes_ = std::filesystem::path(testing::TempDir()) / "gl_scenes";
  // Members are destroyed in reverse order, so the renderer goes before the window whose context
  // it was created in.
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  Scene scene;
  Camera* camera = nullptr;
  MeshRenderer* box = nullptr;
};

TEST_F(GlRendererTest, ShowsEachShapeInItsColourOnTheCamerasBackground) {
  const Image image = Draw();
  // The box is 1 high and centred at y 0.5, so this is the middle of its top face.
  EXPECT_TRUE(Reddish(PixelAt(image, {0, 1, 0})));
  const glm::u8vec4 floor = PixelAt(image, {3, 0, -2});
  EXPECT_NEAR(floor.r, floor.b, 20);
  EXPECT_GT(floor.r, 60);
  const glm::u8vec4 sky = image.At(2, 2);  // above the horizon
  // The background is not lit: 0.1, 0.2 and 0.3 of 255 are 25.5, 51 and 76.5, and the tolerance of
  // 1 allows for rounding either way.
  EXPECT_NEAR(sky.r, 26, 1);
  EXPECT_NEAR(sky.g, 51, 1);
  EXPECT_NEAR(sky.b, 77, 1);
}

TEST_F(GlRendererTest, RenderersSwitchedOffAreNotDrawn) {
  box->SetEnabled(false);
  // With the box gone the same line of sight ends on the grey floor.
  EXPECT_FALSE(Reddish(PixelAt(Draw(), {0, 1, 0})));
  box->SetEnabled(true);
  box->gameObject().SetActive(false);
  EXPECT_FALSE(Reddish(PixelAt(Draw(), {0, 1, 0})));
}

TEST_F(GlRendererTest, AColouredInstanceChangesOnlyItsOwnRenderer) {
  MeshRenderer& twin = AddShape("Twin", MeshKind::box, {1, 1, 1}, {2.5f, 0.5f, 0}, {});
  // Both boxes now hold the same material object, so colouring the twin through its own instance
  // must leave the first box red.
  twin.sharedMaterials = box->sharedMaterials;
  twin.material()->color = {0.1f, 0.1f, 0.9f, 1};
  const Image image = Draw();
  EXPECT_TRUE(Reddish(PixelAt(image, {0, 1, 0})));
  const glm::u8vec4 blue = PixelAt(image, {2.5f, 1, 0});
  EXPECT_GT(blue.b, 2 * blue.r);
}

TEST_F(GlRendererTest, AnObjectCastsASoftShadowOnTheFloorBelowIt) {
  box->gameObject().SetActive(false);
  // The coin hangs 2 above the floor and is 1 across, so its shadow is centred on the origin with
  // its rim at x 0.5. The camera looks in beneath the coin, which leaves that patch of floor
  // visible.
  AddShape("Coin", MeshKind::cylinder, {1, 0.2f, 1}, {0, 2, 0}, {1, 1, 1, 1});
  const Image image = Draw();
  const glm::u8vec4 shaded = PixelAt(image, {0, 0, 0});
  const glm::u8vec4 lit = PixelAt(image, {2, 0, 0});
  EXPECT_LT(shaded.r + 40, lit.r) << "no shadow under the coin";
  // Soft: the rim of the shadow lies between the two.
  const glm::u8vec4 rim = PixelAt(image, {0.5f, 0, 0});
  EXPECT_GT(rim.r, shaded.r);
  EXPECT_LT(rim.r, lit.r);
}

TEST_F(GlRendererTest, TextsShowInTheirColourFacingTheCamera) {
  box->gameObject().SetActive(false);
  GameObject& title = scene.CreateObject("Title");
  title.transform().SetPosition({0, 1, 0});
  // Sharing the camera's rotation turns the text square to the view.
  title.transform().SetRotation(camera->transform().rotation());
  auto* text = title.AddComponent<TextMesh>();
  text->text = "MMMM";
  text->characterSize = 1.5f;
  text->color = {0, 1, 0, 1};
  const auto greenPixels = [](const Image& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const glm::u8vec4 p = image.At(x, y);
        // The condition counts as 1 or 0. Green must be strong and the other channels weak, which
        // excludes the floor and the sky.
        count += p.g > 150 && p.r < 80 && p.b < 80;
      }
    }
    return count;
  };
  EXPECT_GT(greenPixels(Draw()), 50);
  text->SetEnabled(false);
  EXPECT_EQ(greenPixels(Draw()), 0);
}

TEST_F(GlRendererTest, PointAndSpotLightsLightWhatIsWithinTheirReach) {
  // With the sun at zero, what the lamps add can be measured against a picture taken without them.
  scene.Find("Sun")->GetComponent<Light>()->intensity = 0.0f;
  const auto lamp = [this](const char* name, LightType type, glm::vec3 at, Color color) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(at);
    // Aims straight down at the floor, which matters for the spot only.
    object.transform().LookAt({at.x, 0, at.z});
    auto* light = object.AddComponent<Light>();
    light->lightType = type;
    light->color = color;
    light->intensity = 2.0f;
    light->range = 3.0f;
    light->spotAngle = 40.0f;
    return light;
  };
  const Image dark = Draw();
  lamp("Red", LightType::point, {3, 0.8f, -2}, {1, 0, 0, 1});
  lamp("Green", LightType::spot, {-3, 1.5f, -2}, {0, 1, 0, 1});
  const Image lit = Draw();
  const glm::u8vec4 red = PixelAt(lit, {3, 0, -2});
  EXPECT_GT(red.r, PixelAt(dark, {3, 0, -2}).r + 60);
  EXPECT_NEAR(red.g, PixelAt(dark, {3, 0, -2}).g, 3);
  const glm::u8vec4 green = PixelAt(lit, {-3, 0, -2});
  EXPECT_GT(green.g, PixelAt(dark, {-3, 0, -2}).g + 60);
  // Outside the spot's cone and beyond the point light's range nothing changes.
  EXPECT_EQ(PixelAt(lit, {-3, 0, -3.5f}), PixelAt(dark, {-3, 0, -3.5f}));
  // The point light at (3, 0.8, -2) is about 3.3 away from here, just beyond its range of 3.
  EXPECT_EQ(PixelAt(lit, {0.5f, 0, -4}), PixelAt(dark, {0.5f, 0, -4}));
}

TEST_F(GlRendererTest, TexturesComeFromTheScenesFolder) {
  Image blue(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) blue.Set(x, y, {20, 40, 230, 255});
  }
  std::string problem;
  // The file is written after the renderer was created, so it has to be loaded when first drawn.
  // Materials name it relative to the folder given to Create.
  ASSERT_TRUE(WritePng(blue, scenes_ / "textures" / "blue.png", problem)) << problem;
  // White leaves the texture's own colours unchanged; the box's red would tint them.
  box->material()->color = {1, 1, 1, 1};
  box->material()->mainTexture = "textures/blue.png";
  const glm::u8vec4 seen = PixelAt(Draw(), {0, 1, 0});
  EXPECT_GT(seen.b, 3 * seen.r);
}

TEST_F(GlRendererTest, AMissingTextureIsReportedOnceAndDrawnWhite) {
  // The recorder must be in place before the first draw, which is when the missing file is
  // reported.
  LogRecorder lines(log_);
  box->material()->color = {1, 1, 1, 1};
  box->material()->mainTexture = "textures/missing.png";
  Draw();
  // The second draw shows that the failure is remembered: there must still be just one log line.
  const glm::u8vec4 seen = PixelAt(Draw(), {0, 1, 0});
  EXPECT_GT(seen.r, 150);
  EXPECT_EQ(seen.r, seen.b);
  ASSERT_EQ(lines.Lines().size(), 1u);
  EXPECT_NE(lines.Lines()[0].find("textures/missing.png"), std::string::npos) << lines.Lines()[0];
}

TEST_F(GlRendererTest, SeeThroughMaterialsBlendWithWhatIsBehind) {
  // The line of sight from (0, 5, -6) to the box top crosses height 2 at z -1.5, right at the
  // pane's upper edge, so a lower pane would miss the checked pixel.
  AddShape("Glass", MeshKind::box, {2, 2, 0.1f}, {0, 1, -1.5f}, {0.1f, 0.1f, 0.9f, 0.5f});
  const glm::u8vec4 seen = PixelAt(Draw(), {0, 1, 0});
  // Red has to come through from the box and blue from the pane, so neither may hide the other.
  EXPECT_GT(seen.r, 40);
  EXPECT_GT(seen.b, 40);
}

TEST_F(GlRendererTest, TheCameraDrawsOnlyInItsRectangle) {
  // The right half of the frame: x from 80 to 159. The left half is outside the camera and must
  // stay black.
  camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
  const Image image = Draw();
  EXPECT_EQ(image.At(10, 2), glm::u8vec4(0, 0, 0, 255));
  EXPECT_NEAR(image.At(kSize.x - 10, 2).b, 77, 1);
}

TEST_F(GlRendererTest, WithoutAMainCameraTheFrameIsBlack) {
  // The camera component stays in place; losing the tag alone must stop it from being used.
  camera->gameObject().tag = "Untagged";
  EXPECT_EQ(Draw().At(kSize.x / 2, kSize.y / 2), glm::u8vec4(0, 0, 0, 255));
}


// An arm of two joints as one skinned mesh: an upper arm, the box x in [0, 1] moved only by joint
// 0, and a forearm, x in [1, 2] moved only by joint 1, which sits one unit along x at rest.
std::shared_ptr<Model> TwoJointArm(const std::shared_ptr<Material>& paint) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "arm";
  constexpr float kThickness = 0.6f;
  for (std::uint8_t joint = 0; joint < 2; ++joint) {
    // Indices of each half start at 0, so they are shifted by the number of vertices already in
    // the mesh.
    const auto first = static_cast<std::uint32_t>(mesh->geometry.vertices.size());
    const MeshGeometry half = ShapeGeometry(MeshKind::box, {1, kThickness, kThickness});
    for (MeshVertex vertex : half.vertices) {
      // The box is centred on 0, so adding 0.5 puts the first half at x 0 to 1 and adding 1.5 puts
      // the second at 1 to 2.
      vertex.position.x += 0.5f + joint;
      mesh->geometry.AddVertex(vertex);
      // One entry per vertex, in the same order, with the full weight on a single joint.
      mesh->influences.push_back({{joint, 0, 0, 0}, {1, 0, 0, 0}});
    }
    for (std::uint32_t index : half.indices) mesh->geometry.indices.push_back(first + index);
    const glm::vec3 corner{0, kThickness / 2, kThickness / 2};
    // Bounds are measured from the joint itself, so both halves have the same box, x 0 to 1,
    // although the forearm lies at 1 to 2 in the mesh.
    mesh->jointBounds.push_back({joint, {-corner, glm::vec3(1, 0, 0) + corner}});
  }
  mesh->submeshes = {{0, static_cast<std::uint32_t>(mesh->geometry.indices.size()), 0}};
  // Each matrix takes mesh space to its joint's space at rest; joint 1 rests at x 1, hence the
  // shift by -1.
  mesh->bindPoses = std::make_shared<const std::vector<glm::mat4>>(std::vector<glm::mat4>{
      glm::mat4(1.0f), glm::translate(glm::mat4(1.0f), glm::vec3(-1, 0, 0))});
  auto model = std::make_shared<Model>();
  model->name = "arm";
  model->meshes = {mesh};
  model->materials = {paint};
  return model;
}

TEST_F(GlRendererTest, ASkinnedArmBentAtItsElbowIsDrawnAndShadowedWhereItsPoseSays) {
  // The box is red like the arm and stands where the arm goes, so it could pass for it.
  box->gameObject().SetActive(false);
  auto paint = std::make_shared<Material>(Material{"skin", {0.9f, 0.1f, 0.1f, 1}, "", nullptr});
  GameObject& shoulder = scene.CreateObject("Shoulder");
  shoulder.transform().SetPosition({-1, 1, 0});
  GameObject& elbow = scene.CreateObject("Elbow", &shoulder);
  elbow.transform().SetLocalPosition({1, 0, 0});
  elbow.transform().SetLocalEulerAngles({0, 90, 0});
  auto* arm = scene.CreateObject("Arm").AddComponent<SkinnedMeshRenderer>();
  arm->sharedMesh = ModelMesh{TwoJointArm(paint), "arm"};
  arm->sharedMaterials = {paint};
  // The order must match the joint numbers in the mesh: 0 is the shoulder, 1 the elbow.
  arm->bones = {&shoulder, &elbow};
  arm->rootBone = &shoulder;

  // The elbow is at (0, 1, 0) and turns +X to -Z, so this point is (0, 1, -0.8). Unbent it would
  // be (0.8, 1, 0), about 1.13 away.
  const glm::vec3 forearm = elbow.transform().TransformPoint({0.8f, 0, 0});
  const glm::vec3 straight = shoulder.transform().TransformPoint({1.8f, 0, 0});
  ASSERT_GT(glm::distance(forearm, straight), 1.0f) << "the pose bends the arm";
  const Image image = Draw();
  EXPECT_TRUE(Reddish(PixelAt(image, shoulder.transform().TransformPoint({0.5f, 0, 0}))));
  EXPECT_TRUE(Reddish(PixelAt(image, forearm))) << "the forearm follows its joint";
  EXPECT_FALSE(Reddish(PixelAt(image, straight))) << "nothing is left where it was at rest";

  const auto onFloor = [](glm::vec3 point) { return glm::vec3(point.x, 0, point.z); };
  const int shaded = PixelAt(image, onFloor(forearm)).r;
  // A shadow cast from the rest pose would darken this spot, so it has to be lit.
  const int lit = PixelAt(image, onFloor(straight)).r;
  EXPECT_LT(shaded + 40, lit) << "the shadow bends with the arm";
}

}  // namespace
}  // namespace tessaro::engine

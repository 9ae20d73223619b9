/*
 * Checks the camera's conversions between world, viewport and screen, its rays, its matrices and
 * the choice of the main camera. Most tests share a camera that looks at the origin from a slanted
 * position, so that a mixed-up axis or sign would show. Points are taken through one conversion
 * and back, or compared with values worked out by hand. The same matrices then serve to tell which
 * boxes lie outside the view.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/mesh_geometry.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

constexpr glm::vec2 kScreen{800.0f, 600.0f};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// A camera above and behind the origin, turned to look down at it.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    GameObject& object = scene.CreateObject("Camera");
    object.transform().SetPosition({2.0f, 5.0f, -8.0f});
    object.transform().LookAt(glm::vec3(0.0f));
    camera = object.AddComponent<Camera>();
    camera->fieldOfView = 50.0f;
  }

  Scene scene;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldPointsGoToTheScreenAndBack) {
  // Points at different depths and on different sides of the view. The z of a screen or viewport
  // point carries the depth, without which the way back could not tell points on one ray apart.
  const glm::vec3 points[] = {{0, 0, 0}, {3, -1, 2}, {-4, 2, 6}, {1, 1, -3}};
  for (glm::vec3 point : points) {
    glm::vec3 screen = camera->WorldToScreenPoint(point, kScreen);
    ExpectNear(camera->ScreenToWorldPoint(screen, kScreen), point, "screen round trip");
    glm::vec3 viewport = camera->WorldToViewportPoint(point, kScreen);
    ExpectNear(camera->ViewportToWorldPoint(viewport, kScreen), point, "viewport round trip");
  }
}

TEST_F(CameraTest, TheLookedAtPointIsInTheMiddleOfTheScreen) {
  glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3(0.0f), kScreen);
  // The depth is the distance from (2, 5, -8) to the origin, the square root of 93 or about 9.64,
  // because the origin lies straight ahead.
  ExpectNear(screen, {400.0f, 300.0f, glm::length(glm::vec3(2, 5, -8))}, "centre");
}

TEST_F(CameraTest, ScreenYGrowsDownwardsAndViewportYUpwards) {
  // Ten units ahead and one up in the camera's own axes, so the point lies above the centre
  // whichever way the camera is turned.
  glm::vec3 above = camera->transform().position() + camera->transform().forward() * 10.0f +
                    camera->transform().up();
  EXPECT_LT(camera->WorldToScreenPoint(above, kScreen).y, 300.0f);
  EXPECT_GT(camera->WorldToViewportPoint(above, kScreen).y, 0.5f);
  ExpectNear(camera->ScreenToViewportPoint({0, 0, 1}, kScreen), {0, 1, 1}, "top left");
}

TEST_F(CameraTest, RayThroughAScreenPointStartsOnTheNearPlaneAndHitsWhatIsShownThere) {
  glm::vec3 target{3.0f, -1.0f, 2.0f};
  glm::vec3 screen = camera->WorldToScreenPoint(target, kScreen);
  Ray ray = camera->ScreenPointToRay(glm::vec2(screen), kScreen);
  glm::vec3 toOrigin = ray.origin - camera->transform().position();
  // Measured along the view direction and not as a length: away from the centre, a point on the
  // near plane is farther from the camera than nearClipPlane.
  EXPECT_NEAR(glm::dot(toOrigin, camera->transform().forward()), camera->nearClipPlane, 1e-4f);
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  // The direction has length 1, so the distance to the target can serve directly as the ray's
  // parameter.
  ExpectNear(ray.GetPoint(glm::distance(ray.origin, target)), target, "ray hits target");

  Ray centre = camera->ViewportPointToRay({0.5f, 0.5f}, kScreen);
  ExpectNear(centre.direction, camera->transform().forward(), "centre ray");
}

TEST_F(CameraTest, ViewportIsTheCameraRectangleOnTheScreen) {
  // The values are x, y, width and height as fractions of the screen, with y counted from the
  // bottom. On 800 x 600 this covers x from 400 to 800 and screen y from 300 to 600, with the
  // centre at (600, 450). The aspect stays 4:3, since 400 / 300 equals 800 / 600.
  camera->rect = {0.5f, 0.0f, 0.5f, 0.5f};  // the bottom right quarter
  EXPECT_FLOAT_EQ(camera->aspect(kScreen), 800.0f / 600.0f);
  ExpectNear(camera->ViewportToScreenPoint({0, 0, 2}, kScreen), {400, 600, 2}, "its bottom left");
  ExpectNear(camera->ViewportToScreenPoint({1, 1, 2}, kScreen), {800, 300, 2}, "its top right");
  ExpectNear(camera->WorldToScreenPoint(glm::vec3(0.0f), kScreen),
             {600.0f, 450.0f, glm::length(glm::vec3(2, 5, -8))}, "centre of the quarter");
}

TEST_F(CameraTest, DrawingMatricesProjectLikeTheCamera) {
  glm::vec3 point{-4.0f, 2.0f, 6.0f};
  glm::vec4 clip =
      camera->projectionMatrix(kScreen) * camera->worldToCameraMatrix() * glm::vec4(point, 1.0f);
  glm::vec3 viewport = camera->WorldToViewportPoint(point, kScreen);
  // Clip space runs from -1 to 1 and the viewport from 0 to 1, so a viewport x of 0.5 corresponds
  // to 0 after the division by w. Before that division, w is the depth which the viewport point
  // carries as z.
  EXPECT_NEAR(clip.x / clip.w, viewport.x * 2.0f - 1.0f, 1e-4f);
  EXPECT_NEAR(clip.y / clip.w, viewport.y * 2.0f - 1.0f, 1e-4f);
  EXPECT_NEAR(clip.w, viewport.z, 1e-4f);
}

TEST(MainCamera, IsTheFirstEnabledCameraTaggedMainCamera) {
  Scene scene;
  EXPECT_EQ(Camera::main(scene), nullptr);
  scene.CreateObject("Untagged").AddComponent<Camera>();
  // Tagged but disabled, and created before the valid one: it must be passed over both while it is
  // the sole candidate and after another follows.
  GameObject& switchedOff = scene.CreateObject("Off");
  switchedOff.tag = "MainCamera";
  switchedOff.AddComponent<Camera>()->SetEnabled(false);
  EXPECT_EQ(Camera::main(scene), nullptr);
  GameObject& main = scene.CreateObject("Main");
  main.tag = "MainCamera";
  Camera* camera = main.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(scene), camera);
}

// Boxes wholly behind, beside, beyond or before the near plane of the view are outside it; a box
// round the camera, one reaching in from a side, and one whose corners lie outside different faces
// around the view are not.
TEST_F(CameraTest, BoxesOutsideTheViewAreToldFromThoseThatMayShow) {
  const glm::mat4 view = camera->projectionMatrix(kScreen) * camera->worldToCameraMatrix();
  const struct {
    Bounds box;
    bool outside;
  } cases[] = {
      {{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}, false},       // at the centre of the view
      {{{1.5f, 4.5f, -8.5f}, {2.5f, 5.5f, -7.5f}}, false},        // round the camera
      {{{-20.0f, -0.5f, -0.5f}, {0.0f, 0.5f, 0.5f}}, false},      // reaching in from the left
      {{{-100.0f, -1.0f, 20.0f}, {100.0f, 1.0f, 21.0f}}, false},  // across the far view
      {{{4.0f, 10.0f, -20.0f}, {6.0f, 12.0f, -15.0f}}, true},     // behind the camera
      {{{-40.0f, -0.5f, -0.5f}, {-30.0f, 0.5f, 0.5f}}, true},     // far to the left
      {{{-1.0f, 40.0f, -1.0f}, {1.0f, 41.0f, 1.0f}}, true},       // high above
      {{{-1.0f, -1.0f, 5000.0f}, {1.0f, 1.0f, 5001.0f}}, true},   // beyond the far plane
  };
  // The fourth box shows why corners can't be judged one by one: its ends at x = -100 and x = 100
  // lie outside on opposite sides, yet its middle crosses the view. The printed minimum corner
  // identifies a failing box.
  for (const auto& each : cases) {
    EXPECT_EQ(each.box.OutsideView(view), each.outside)
        << each.box.min.x << " " << each.box.min.y << " " << each.box.min.z;
  }
}

}  // namespace
}  // namespace tessaro::engine

/*
 * Converts points between screen, viewport and world, and builds the matrices for drawing.
 * Viewport space is the hub: screen points pass through it on the way to the world and back, so
 * the camera's rectangle is handled in one pair of functions and the perspective in another. The
 * conversions read the transform and the public fields at each call and keep nothing between
 * calls.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

// Half the height of the view at one unit in front of the camera.
float HalfHeightAtUnitDistance(float fieldOfView) {
  // For a field of view of 60 degrees this is tan(30 degrees), about 0.577.
  return std::tan(glm::radians(fieldOfView) * 0.5f);
}

}  // namespace

std::optional<std::string> Camera::Problem() const {
  // Written as a negated range so that NaN is refused too.
  if (!(fieldOfView > 0.0f && fieldOfView < 180.0f)) {
    return "fieldOfView must lie between 0 and 180 degrees";
  }
  if (!(nearClipPlane > 0.0f && nearClipPlane < farClipPlane)) {
    return "the planes must keep 0 < nearClipPlane < farClipPlane";
  }
  // ScreenToViewportPoint divides by both sizes, so neither may be 0.
  if (!(rect.z > 0.0f && rect.w > 0.0f)) return "rect needs a width and a height above 0";
  return std::nullopt;
}

Camera* Camera::main(const Scene& scene) {
  Camera* found = nullptr;
  scene.FirstActive([&found](const GameObject& object) {
    if (!object.CompareTag("MainCamera")) return false;
    object.ForEachComponent<Camera>([&found](Camera& camera) {
      // The visitor cannot end the walk over an object's components, so the null check keeps the
      // first enabled camera.
      if (found == nullptr && camera.enabled()) found = &camera;
    });
    return found != nullptr;
  });
  return found;
}

glm::vec2 Camera::ScreenSize() {
  const Screen& screen = Screen::Shared();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Camera::aspect(glm::vec2 screenSize) const {
  // A camera on the left half of a 1280 by 720 screen has 640 / 720, about 0.89.
  return (rect.z * screenSize.x) / (rect.w * screenSize.y);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const {
  glm::vec3 viewport = ScreenToViewportPoint(glm::vec3(screenPoint, 0.0f), screenSize);
  return ViewportPointToRay(glm::vec2(viewport), screenSize);
}

Ray Camera::ViewportPointToRay(glm::vec2 viewportPoint, glm::vec2 screenSize) const {
  glm::vec3 origin = ViewportToWorldPoint(glm::vec3(viewportPoint, nearClipPlane), screenSize);
  // Any point in front of the camera on this line of sight gives the same direction; distance 1
  // keeps it independent of the near plane.
  glm::vec3 atUnitDistance = ViewportToWorldPoint(glm::vec3(viewportPoint, 1.0f), screenSize);
  return Ray{origin, glm::normalize(atUnitDistance - transform().position())};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewportPoint, glm::vec2 screenSize) const {
  const Transform& placement = transform();
  float distance = viewportPoint.z;
  float halfHeight = HalfHeightAtUnitDistance(fieldOfView) * distance;
  // Maps 0..1 to -1..1 and scales by half the view's width at that distance. At 60 degrees, 16:9
  // and distance 10, the right edge lies about 5.77 * 1.78 = 10.26 units to the side.
  float x = (viewportPoint.x * 2.0f - 1.0f) * halfHeight * aspect(screenSize);
  float y = (viewportPoint.y * 2.0f - 1.0f) * halfHeight;
  return placement.position() + placement.forward() * distance + placement.right() * x +
         placement.up() * y;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint, glm::vec2 screenSize) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint, screenSize), screenSize);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 worldPoint, glm::vec2 screenSize) const {
  const Transform& placement = transform();
  glm::vec3 offset = worldPoint - placement.position();
  float distance = glm::dot(offset, placement.forward());
  // Negative for a point behind the camera, which mirrors x and y about the centre, so callers
  // need z > 0 before they trust the position.
  float halfHeight = HalfHeightAtUnitDistance(fieldOfView) * distance;
  float x = glm::dot(offset, placement.right()) / (halfHeight * aspect(screenSize));
  float y = glm::dot(offset, placement.up()) / halfHeight;
  return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, distance};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint, glm::vec2 screenSize) const {
  return ViewportToScreenPoint(WorldToViewportPoint(worldPoint, screenSize), screenSize);
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screenPoint, glm::vec2 screenSize) const {
  float fromLeft = screenPoint.x / screenSize.x;
  // Screen y runs down and viewport y runs up. On a 720 pixel high screen, y = 180 is 0.75 from
  // the bottom; in a rectangle covering the upper half that is (0.75 - 0.5) / 0.5 = 0.5.
  float fromBottom = 1.0f - screenPoint.y / screenSize.y;
  return {(fromLeft - rect.x) / rect.z, (fromBottom - rect.y) / rect.w, screenPoint.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewportPoint, glm::vec2 screenSize) const {
  float fromLeft = rect.x + viewportPoint.x * rect.z;
  float fromBottom = rect.y + viewportPoint.y * rect.w;
  return {fromLeft * screenSize.x, (1.0f - fromBottom) * screenSize.y, viewportPoint.z};
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& placement = transform();
  glm::vec3 position = placement.position();
  glm::vec3 axes[3] = {placement.right(), placement.up(), -placement.forward()};
  glm::mat4 view(1.0f);
  for (int row = 0; row < 3; ++row) {
    // glm indexes the column first, so this writes each axis into a row, which inverts the
    // camera's rotation.
    for (int column = 0; column < 3; ++column) view[column][row] = axes[row][column];
    // Moves the camera's own position to the origin of eye space.
    view[3][row] = -glm::dot(axes[row], position);
  }
  return view;
}

glm::mat4 Camera::projectionMatrix(glm::vec2 screenSize) const {
  // RH_NO means right-handed with depth from -1 to 1, which matches the view matrix's -z direction
  // and OpenGL's clip space.
  return glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect(screenSize), nearClipPlane,
                               farClipPlane);
}

}  // namespace tessaro::engine

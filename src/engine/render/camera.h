#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ray.h"

namespace tessaro::engine {

// A perspective camera looking along its object's forward axis, with its up axis up.
//
// Three kinds of points:
//   screen    pixels of the whole display, origin at the top left, y down (as taps and the GUI);
//             z, where given, is the distance in world units in front of the camera
//   viewport  the camera's own rectangle on the screen, (0, 0) at its bottom left and (1, 1) at
//             its top right; z as for screen points
//   world     scene coordinates
// Every conversion takes the screen size in pixels; it defaults to the display's.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Where the camera draws on the screen: x, y, width, height as fractions of the screen, from its
  // bottom left.
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

  template <class Visit>
  void Fields(Visit& v) {
    v("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
    v("rect", rect);
    v("backgroundColor", backgroundColor);
  }
  // A field of view between 0 and 180 degrees, 0 < near < far, and a rectangle of some size.
  std::optional<std::string> Problem() const;

  // The scene's main camera: the first enabled camera on an active object tagged "MainCamera",
  // or nullptr.
  static Camera* main(const Scene& scene);

  // The display's size in pixels.
  static glm::vec2 ScreenSize();

  // Width over height of the camera's rectangle on a screen of that size.
  float aspect(glm::vec2 screenSize = ScreenSize()) const;

  // A ray from the near plane through the point, pointing away from the camera.
  Ray ScreenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize = ScreenSize()) const;
  Ray ViewportPointToRay(glm::vec2 viewportPoint, glm::vec2 screenSize = ScreenSize()) const;

  glm::vec3 ViewportToWorldPoint(glm::vec3 viewportPoint,
                                 glm::vec2 screenSize = ScreenSize()) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint, glm::vec2 screenSize = ScreenSize()) const;
  // A point in the camera's own plane (z = 0) has no place on the screen: its x and y are not
  // finite.
  glm::vec3 WorldToViewportPoint(glm::vec3 worldPoint, glm::vec2 screenSize = ScreenSize()) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint, glm::vec2 screenSize = ScreenSize()) const;

  glm::vec3 ScreenToViewportPoint(glm::vec3 screenPoint, glm::vec2 screenSize = ScreenSize()) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 viewportPoint,
                                  glm::vec2 screenSize = ScreenSize()) const;

  // For drawing: world to OpenGL eye space (x right, y up, looking down -z), and eye space to
  // OpenGL clip space.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix(glm::vec2 screenSize = ScreenSize()) const;
};

}  // namespace tessaro::engine

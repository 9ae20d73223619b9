#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/render/camera.h"

namespace tessaro::engine {

class GameObject;
class Input;
class Scene;

// The layers that taps see: every layer but "Ignore Raycast" (2).
inline constexpr std::uint32_t kTappableLayers = ~(1u << 2);

// An active object with an enabled collider.
bool IsTappable(const GameObject& object);

// A tap straight on `object`, as if a press had landed on its collider: the object's active,
// enabled components hear OnTap, if it IsTappable. Returns whether it was tapped.
bool TapObject(GameObject& object);

// A press at a screen point (pixels, origin at the top left): a ray from the scene's main camera
// through the point taps the object of the nearest collider it meets within the camera's far
// plane. Returns the tapped object, or nullptr when there is no main camera or nothing was hit.
GameObject* TapScreenPoint(Scene& scene, glm::vec2 screenPoint,
                           glm::vec2 screenSize = Camera::ScreenSize());

// Taps every point where the input's primary button went down in this frame, in order. The frame
// loop's input hook calls it once the input has been read.
void DeliverTaps(Scene& scene, const Input& input);

}  // namespace tessaro::engine

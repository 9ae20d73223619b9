/*
 * Turns presses into OnTap calls, either straight on an object or by a ray from the main camera.
 * Both routes end in CallOnTap.
 */
#include "engine/physics/taps.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {

namespace {

void CallOnTap(GameObject& object) {
  const auto components = object.components();  // OnTap may add or remove components
  for (const auto& component : components) {
    // Asked just before each call, so a component that an earlier OnTap disabled is skipped.
    if (component->isActiveAndEnabled()) component->OnTap();
  }
}

}  // namespace

bool IsTappable(const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  for (const Collider* collider : object.GetComponents<Collider>()) {
    if (collider->enabled()) return true;
  }
  return false;
}

bool TapObject(GameObject& object) {
  if (!IsTappable(object)) return false;
  CallOnTap(object);
  return true;
}

GameObject* TapScreenPoint(Scene& scene, glm::vec2 screenPoint, glm::vec2 screenSize) {
  const Camera* camera = Camera::main(scene);
  if (camera == nullptr) return nullptr;
  const Ray ray = camera->ScreenPointToRay(screenPoint, screenSize);
  const auto hit = scene.physics().Raycast(ray, camera->farClipPlane, kTappableLayers);
  // The nearest collider takes the tap even if its object has no use for it; nothing behind it is
  // tried.
  if (!hit) return nullptr;
  GameObject& tapped = hit->collider->gameObject();
  CallOnTap(tapped);
  return &tapped;
}

void DeliverTaps(Scene& scene, const Input& input) {
  const glm::vec2 screenSize = Camera::ScreenSize();
  // Each point casts its own ray, so it meets the scene as earlier taps left it.
  for (const glm::vec2& point : input.taps()) TapScreenPoint(scene, point, screenSize);
}

}  // namespace tessaro::engine

/*
 * The trigger callbacks track whether the player is inside the volume, and only then does Update
 * cast a ray from the camera to find a part. A part found sets the hint and names the animator
 * flag that Toggle flips, while OnGUI draws whatever hint was left for it. Start must come first,
 * as it looks up the player, camera, animator and layer mask that the others rely on.
 */
#include "scenery/move_object_controller.h"

#include <optional>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_services.h"
#include "engine/ui/gui.h"
#include "scenery/moveable_object.h"

namespace tessaro {
namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kRayLayer = "InteractRaycast";
// The hit object and this many of its ancestors are tried.
constexpr int kLevelsTried = 6;

std::uint32_t LayerMask(int layer) {
  // A layer outside 0 to 31 gives an empty mask, since shifting by such a count is undefined.
  // Layer 3 gives 1 << 3 = 8.
  return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

}  // namespace

void MoveObjectController::Start() {
  player = scene().FindWithTag(kPlayerTag);
  fpsCam = engine::Camera::main(scene());
  if (!fpsCam) engine::Log::Shared().Error("A camera tagged 'MainCamera' is missing.");
  anim = GetComponent<engine::Animator>();
  if (anim) anim->SetEnabled(false);
  rayLayerMask = LayerMask(scene().NameToLayer(kRayLayer));
  setupGui();
}

void MoveObjectController::setupGui() {
  guiStyle = {.fontSize = 16,
              .fontStyle = engine::FontStyle::bold,
              .textColor = {1.0f, 1.0f, 1.0f, 1.0f}};
  msg = getGuiMsg(false);
}

std::string MoveObjectController::getGuiMsg(bool isOpen) {
  return isOpen ? "Press E/Fire1 to Close" : "Press E/Fire1 to Open";
}

void MoveObjectController::OnTriggerEnter(engine::Collider& other) {
  if (player == &other.gameObject()) playerEntered = true;
}

void MoveObjectController::OnTriggerExit(engine::Collider& other) {
  if (player != &other.gameObject()) return;
  playerEntered = false;
  // Update returns early once the player is outside, so a hint not cleared here would stay on the
  // screen.
  showInteractMsg = false;
}

void MoveObjectController::Update() {
  if (!playerEntered) return;
  bool looked = false;
  MoveableObject* draw = PartLookedAt(looked);
  if (!looked) {
    showInteractMsg = false;
    return;
  }
  // A look at something else of the layer leaves the hint as it was.
  if (draw == nullptr || !anim) return;

  showInteractMsg = true;
  const std::string name = animBoolName + std::to_string(draw->objectNumber);
  // The animator's flag is the only record of whether a part is open; objectNumber 2 reads
  // "isOpen_Obj_2".
  const bool isOpen = anim->GetBool(name);
  msg = getGuiMsg(isOpen);
  const engine::Input& input = engine::Input::Shared();
  if (input.GetKeyUp(engine::KeyCode::E) || input.GetButtonDown("Fire1")) Toggle(name, isOpen);
}

MoveableObject* MoveObjectController::PartLookedAt(bool& looked) const {
  looked = false;
  if (!fpsCam) return nullptr;
  const engine::Camera& camera = *fpsCam;
  const engine::Ray ray{camera.ViewportToWorldPoint({0.5f, 0.5f, camera.nearClipPlane}),
                        camera.transform().forward()};
  const std::optional<engine::RaycastHit> hit =
      scene().physics().Raycast(ray, reachRange, rayLayerMask);
  if (!hit) return nullptr;
  looked = true;
  MoveableObject* draw = nullptr;
  // `looked` stays true here, which lets Update tell a hit on some other object from no hit at
  // all.
  if (!isEqualToParent(*hit->collider, draw)) return nullptr;
  return draw;
}

void MoveObjectController::Toggle(const std::string& name, bool isOpen) {
  anim->SetEnabled(true);
  anim->SetBool(name, !isOpen);
  // Update composed the hint from the old state, so it is renewed here to match the flag just
  // written.
  msg = getGuiMsg(!isOpen);
}

bool MoveObjectController::isEqualToParent(const engine::Collider& other,
                                           MoveableObject*& draw) const {
  draw = other.GetComponent<MoveableObject>();
  const engine::GameObject* current = &other.gameObject();
  for (int level = 0; level < kLevelsTried; ++level) {
    if (current == &gameObject()) {
      if (draw == nullptr) draw = GetComponentInChildren<MoveableObject>();
      return true;
    }
    // At the root `current` stays put, and the remaining passes repeat the same failed comparison.
    if (current->parent() != nullptr) current = current->parent();
  }
  return false;
}

void MoveObjectController::OnGUI() {
  if (!showInteractMsg) return;
  const float screenHeight = static_cast<float>(engine::Screen::Shared().height);
  // The second value is 50 less than the screen height: 1030 on a screen 1080 high.
  engine::Gui::Shared().Label({50.0f, screenHeight - 50.0f, 200.0f, 50.0f}, msg, guiStyle);
}

}  // namespace tessaro

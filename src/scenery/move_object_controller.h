#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/gui_style.h"

namespace tessaro::engine {
class Animator;
class Camera;
class Collider;
}  // namespace tessaro::engine

namespace tessaro {

class MoveableObject;

// An openable object: while the object tagged "Player" is inside this object's trigger volume and
// the main camera looks at one of its parts (a MoveableObject on the layer "InteractRaycast")
// within reach, a hint shows at the bottom left of the screen, and releasing E or pressing
// "Fire1" opens or closes that part through the animator on this object. The animator stays off
// until the first such command, so that no part moves before the player touches one.
class MoveObjectController : public engine::Component {
 public:
  static constexpr const char* animBoolName = "isOpen_Obj_";

  float reachRange = 1.8f;  // the longest look, in units from the camera's near plane

  template <class Visit>
  void Fields(Visit& v) {
    v("reachRange", reachRange);
  }

  // The hint for a part in that state.
  static std::string getGuiMsg(bool isOpen);
  // Whether `other` is this object or lies at most five levels below it; `draw` is the hit
  // object's own part, or else this object's first part.
  bool isEqualToParent(const engine::Collider& other, MoveableObject*& draw) const;

  bool hintShown() const { return showInteractMsg; }
  const std::string& hint() const { return msg; }

  void Start() override;
  void Update() override;
  void OnGUI() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void setupGui();
  // The part that the centre of the main camera's view rests on, within reach; `looked` says
  // whether the look ray hit anything of the layer at all.
  MoveableObject* PartLookedAt(bool& looked) const;
  void Toggle(const std::string& name, bool isOpen);

  engine::ComponentRef<engine::Animator> anim;
  engine::ComponentRef<engine::Camera> fpsCam;
  engine::ObjectRef player;
  bool playerEntered = false;
  bool showInteractMsg = false;
  engine::GUIStyle guiStyle;
  std::string msg;
  std::uint32_t rayLayerMask = 0;
};

}  // namespace tessaro

#pragma once

#include "core/game_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "presentation/move_to_target.h"

namespace tessaro::engine {
class Animator;
}

namespace tessaro {

class Anchor;

// One stone as it is shown: a coin of its side's colour that glides between anchors and spins
// when it forms a mill (its animator's state "Spinning").
class Coin : public engine::Component {
 public:
  bool black = false;
  engine::ObjectRef coinBody;  // its renderer gets a material of its own
  engine::ObjectRef logo;      // likewise
  GameEvent<Coin*> onAnimationDone;
  engine::ComponentRef<MoveToTarget> mtt;
  bool moving = false;
  engine::ComponentRef<engine::Animator> ani;

  template <class Visit>
  void Fields(Visit& v) {
    v("black", black);
    v("coinBody", coinBody);
    v("logo", logo);
  }

  // A black coin has a black body and a white logo; a white coin the reverse.
  void SetColor(bool isBlack);
  void MoveToAnchor(const Anchor* anchor);
  void OnAnimationDone(engine::GameObject* obj);
  void Spin();

  void Awake() override;
  // Keeps frames smooth while the coin spins.
  void Update() override;
  void Start() override { SetColor(black); }
};

}  // namespace tessaro

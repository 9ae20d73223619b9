#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/button.h"
#include "players/nmm_player.h"

namespace tessaro {

// Keeps the button on its object unusable while the computer plays both sides, and usable again
// when a person plays one.
class DisableIfAi : public engine::Component {
 public:
  engine::ComponentRef<nmmPlayer> blackPlayer;
  engine::ComponentRef<nmmPlayer> whitePlayer;
  engine::ComponentRef<engine::Button> button;
  // Until one of the rules first sets the button, a person playing only white leaves it as the
  // scene stored it.
  bool justStarted = true;

  template <class Visit>
  void Fields(Visit& v) {
    v("blackPlayer", blackPlayer);
    v("whitePlayer", whitePlayer);
  }

  void Start() override { button = GetComponent<engine::Button>(); }
  void Update() override;

 private:
  void SetInteractable(bool interactable);
};

}  // namespace tessaro

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/toggle.h"
#include "players/nmm_player.h"

namespace tessaro {

// Names who plays a side on the toggle of its object: "White: person" or "White: computer",
// following the player, so that a side chosen elsewhere (the command line) reads right too.
class SideSwitch : public engine::Component {
 public:
  engine::ComponentRef<nmmPlayer> player;

  template <class Visit>
  void Fields(Visit& v) {
    v("player", player);
  }

  void Start() override;
  void LateUpdate() override;

 private:
  engine::ComponentRef<engine::Toggle> toggle_;
};

}  // namespace tessaro

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/button.h"
#include "players/nmm_player.h"

namespace tessaro {

// The level choice of one side: the button on its object names the level its player's computer
// plays at, and a press moves it on to the next one (easy, classic, strong, then easy again).
// The name follows the player, so a level set from elsewhere (the command line) shows too.
class LevelSwitch : public engine::Component {
 public:
  engine::ComponentRef<nmmPlayer> player;

  template <class Visit>
  void Fields(Visit& v) {
    v("player", player);
  }

  void NextLevel();

  void Start() override;
  void LateUpdate() override;

 private:
  engine::ComponentRef<engine::Button> button_;
};

}  // namespace tessaro

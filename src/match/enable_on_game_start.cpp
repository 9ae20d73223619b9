/*
 * Subscribes to the match manager's start event, if a manager is set, and on that event enables
 * the Selectable on its own object, if there is one.
 */
#include "match/enable_on_game_start.h"

#include "engine/scene/component_listener.h"
#include "engine/ui/selectable.h"
#include "match/game_manager.h"

namespace tessaro {

void EnableOnGameStart::Start() {
  if (gm)
    gm->onGameStarted.AddListener(
        engine::CallWhileAlive(this, &EnableOnGameStart::EnableSelectable));
}

void EnableOnGameStart::EnableSelectable() {
  if (auto* control = GetComponent<engine::Selectable>()) control->interactable = true;
}

}  // namespace tessaro

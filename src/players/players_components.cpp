/*
 * Pairs four component classes with the strings scene files know them by, so a renamed class must
 * keep its string for existing scenes.
 */
#include "players/players_components.h"

#include "engine/scene/component_registry.h"
#include "players/highlight_element.h"
#include "players/level_switch.h"
#include "players/nmm_player.h"
#include "players/player_ui.h"

namespace tessaro {

void RegisterPlayersComponents(engine::ComponentRegistry& registry) {
  registry.Register<HighlightElement>("HighlightElement");
  registry.Register<LevelSwitch>("LevelSwitch");
  registry.Register<PlayerUI>("PlayerUI");
  registry.Register<nmmPlayer>("nmmPlayer");
}

}  // namespace tessaro

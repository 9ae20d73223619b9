/*
 * Binds three component classes to the names scene files use, and gives the match controller alone
 * a table of callable operations.
 */
#include "match/match_components.h"

#include "engine/scene/component_registry.h"
#include "match/disable_if_ai.h"
#include "match/enable_on_game_start.h"
#include "match/game_manager.h"

namespace tessaro {

void RegisterMatchComponents(engine::ComponentRegistry& registry) {
  // The strings are the scene's side of each binding, so a C++ method can be renamed freely while
  // a changed string breaks scenes that call it.
  registry.Register<GameManager>("GameManager")
      .Action("UndoMove", &GameManager::UndoMove)
      .Action("Restart", &GameManager::Restart)
      .Action("ReloadScene", &GameManager::ReloadScene)
      .Action("LoadMenu", &GameManager::LoadMenu)
      .Action("UiAiValueChange", &GameManager::UiAiValueChange)
      .Action("UiAiValueChangeWhite", &GameManager::UiAiValueChangeWhite)
      .Action("UiDrawRulesChange", &GameManager::UiDrawRulesChange)
      .Action("ShowHint", &GameManager::ShowHint);
  registry.Register<DisableIfAi>("DisableIfAi");
  registry.Register<EnableOnGameStart>("EnableOnGameStart");
}

}  // namespace tessaro

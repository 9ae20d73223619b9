#include "match/match_components.h"

#include "engine/scene/component_registry.h"
#include "match/disable_if_ai.h"
#include "match/enable_on_game_start.h"
#include "match/game_manager.h"
#include "match/keyboard_play.h"
#include "match/move_list.h"
#include "match/record_keeper.h"
#include "match/status_line.h"

namespace tessaro {

void RegisterMatchComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameManager>("GameManager")
      .Action("UndoMove", &GameManager::UndoMove)
      .Action("RedoMove", &GameManager::RedoMove)
      .Action("Restart", &GameManager::Restart)
      .Action("ReloadScene", &GameManager::ReloadScene)
      .Action("LoadMenu", &GameManager::LoadMenu)
      .Action("UiAiValueChange", &GameManager::UiAiValueChange)
      .Action("UiAiValueChangeWhite", &GameManager::UiAiValueChangeWhite)
      .Action("UiDrawRulesChange", &GameManager::UiDrawRulesChange)
      .Action("ShowHint", &GameManager::ShowHint);
  registry.Register<DisableIfAi>("DisableIfAi");
  registry.Register<EnableOnGameStart>("EnableOnGameStart");
  registry.Register<StatusLine>("StatusLine");
  registry.Register<MoveList>("MoveList");
  registry.Register<KeyboardPlay>("KeyboardPlay");
  registry.Register<RecordKeeper>("RecordKeeper")
      .Action("Save", &RecordKeeper::Save)
      .Action("Copy", &RecordKeeper::Copy);
}

}  // namespace tessaro

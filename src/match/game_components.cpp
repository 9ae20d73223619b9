/*
 * Fills the component registry with the types a board scene can name. Each Register call ties a
 * string to a class, and the Action calls chained to it tie further strings to member functions.
 * The strings are what scene files refer to, so a class or method can be renamed freely in C++ as
 * long as its string here stays the same.
 */
#include "match/game_components.h"

#include "engine/scene/component_registry.h"
#include "match/game_manager.h"
#include "players/anchor.h"
#include "players/highlight_element.h"
#include "players/nmm_player.h"
#include "players/player_ui.h"
#include "presentation/coin.h"
#include "presentation/coin_home.h"
#include "presentation/disable_if_ai.h"
#include "presentation/enable_on_game_start.h"
#include "presentation/move_camera.h"
#include "presentation/move_to_target.h"
#include "presentation/reload_on_click.h"
#include "presentation/thinking_text.h"
#include "presentation/toggle_handler.h"

namespace tessaro {

namespace {

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
  registry.Register<Anchor>("Anchor");
  registry.Register<HighlightElement>("HighlightElement");
  registry.Register<PlayerUI>("PlayerUI");
  registry.Register<nmmPlayer>("nmmPlayer");
}

void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  // An Action belongs to the Register at the head of its statement, so a new one has to go before
  // the semicolon.
  registry.Register<MoveToTarget>("MoveToTarget")
      .Action("StartMove", &MoveToTarget::StartMove)
      .Action("MoveToObject", &MoveToTarget::MoveToObject);
  registry.Register<MoveCamera>("MoveCamera")
      .Action("StartAnimationEnded", &MoveCamera::StartAnimationEnded)
      .Action("MoveToNextTarget", &MoveCamera::MoveToNextTarget);
  registry.Register<ThinkingText>("ThinkingText")
      .Action("ShowThinking", &ThinkingText::ShowThinking)
      .Action("HideThinking", &ThinkingText::HideThinking);
  // Registered without an Action: the type gets a name, but none of its methods does.
  registry.Register<CoinHome>("CoinHome");
  registry.Register<Coin>("Coin");
  registry.Register<ToggleHandler>("ToggleHandler");
  registry.Register<DisableIfAi>("DisableIfAi");
  registry.Register<EnableOnGameStart>("EnableOnGameStart");
  registry.Register<ReloadOnClick>("ReloadOnClick")
      .Action("ReloadLevel", &ReloadOnClick::ReloadLevel);
}

void RegisterMatchComponents(engine::ComponentRegistry& registry) {
  // A public method gets a name just by being listed here; being public in GameManager is not
  // enough.
  registry.Register<GameManager>("GameManager")
      .Action("UndoMove", &GameManager::UndoMove)
      .Action("Restart", &GameManager::Restart)
      .Action("ReloadScene", &GameManager::ReloadScene)
      .Action("LoadMenu", &GameManager::LoadMenu)
      .Action("UiAiValueChange", &GameManager::UiAiValueChange)
      .Action("UiAiValueChangeWhite", &GameManager::UiAiValueChangeWhite);
}

}  // namespace

// The groups merely divide the list; none of them uses what another has registered.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterPlayerComponents(registry);
  RegisterPresentationComponents(registry);
  RegisterMatchComponents(registry);
}

}  // namespace tessaro

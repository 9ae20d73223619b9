#include "presentation/presentation_components.h"

#include "engine/scene/component_registry.h"
#include "presentation/anchor.h"
#include "presentation/coin.h"
#include "presentation/coin_home.h"
#include "presentation/move_camera.h"
#include "presentation/move_to_target.h"
#include "presentation/orbit_camera.h"
#include "presentation/reload_on_click.h"
#include "presentation/thinking_text.h"
#include "presentation/toggle_handler.h"

namespace tessaro {

void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  registry.Register<Anchor>("Anchor");
  registry.Register<MoveToTarget>("MoveToTarget")
      .Action("StartMove", &MoveToTarget::StartMove)
      .Action("MoveToObject", &MoveToTarget::MoveToObject);
  registry.Register<MoveCamera>("MoveCamera")
      .Action("StartAnimationEnded", &MoveCamera::StartAnimationEnded)
      .Action("MoveToNextTarget", &MoveCamera::MoveToNextTarget);
  registry.Register<OrbitCamera>("OrbitCamera");
  registry.Register<ThinkingText>("ThinkingText")
      .Action("ShowThinking", &ThinkingText::ShowThinking)
      .Action("HideThinking", &ThinkingText::HideThinking);
  registry.Register<CoinHome>("CoinHome");
  registry.Register<Coin>("Coin");
  registry.Register<ToggleHandler>("ToggleHandler");
  registry.Register<ReloadOnClick>("ReloadOnClick")
      .Action("ReloadLevel", &ReloadOnClick::ReloadLevel);
}

}  // namespace tessaro

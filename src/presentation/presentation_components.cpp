/*
 * Each Register call ties a component type to a name string, and the Action calls chained to it
 * tie operation names to member functions. The strings stand apart from the C++ identifiers:
 * renaming a class or method leaves them valid, while changing a string cuts off scenes that use
 * the old one.
 */
#include "presentation/presentation_components.h"

#include "engine/scene/component_registry.h"
#include "presentation/anchor.h"
#include "presentation/bouncer.h"
#include "presentation/coin.h"
#include "presentation/coin_home.h"
#include "presentation/control_clicks.h"
#include "presentation/move_camera.h"
#include "presentation/move_to_target.h"
#include "presentation/reload_on_click.h"
#include "presentation/remove_after_time.h"
#include "presentation/respawn_bouncers.h"
#include "presentation/sound_controls.h"
#include "presentation/thinking_text.h"
#include "presentation/toggle_handler.h"

namespace tessaro {

void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  registry.Register<Anchor>("Anchor");
  registry.Register<MoveToTarget>("MoveToTarget")
      .Action("StartMove", &MoveToTarget::StartMove)
      .Action("MoveToObject", &MoveToTarget::MoveToObject);
  // Both operations switch the opening animation off first, so MoveToNextTarget called during the
  // flight cuts it short.
  registry.Register<MoveCamera>("MoveCamera")
      .Action("StartAnimationEnded", &MoveCamera::StartAnimationEnded)
      .Action("MoveToNextTarget", &MoveCamera::MoveToNextTarget);
  registry.Register<ThinkingText>("ThinkingText")
      .Action("ShowThinking", &ThinkingText::ShowThinking)
      .Action("HideThinking", &ThinkingText::HideThinking);
  registry.Register<CoinHome>("CoinHome");
  registry.Register<Coin>("Coin");
  registry.Register<ToggleHandler>("ToggleHandler");
  // The component hooks itself to a button on its own object; the action lets other events call
  // the same reload.
  registry.Register<ReloadOnClick>("ReloadOnClick")
      .Action("ReloadLevel", &ReloadOnClick::ReloadLevel);
  registry.Register<Bouncer>("Bouncer");
  registry.Register<RespawnBouncers>("RespawnBouncers");
  registry.Register<RemoveAfterTime>("RemoveAfterTime");
  registry.Register<ControlClicks>("ControlClicks").Action("Click", &ControlClicks::Click);
  // SetMuted takes the state to set, so it suits a bool event; the two steps take nothing.
  registry.Register<SoundControls>("SoundControls")
      .Action("Quieter", &SoundControls::Quieter)
      .Action("Louder", &SoundControls::Louder)
      .Action("SetMuted", &SoundControls::SetMuted);
}

}  // namespace tessaro

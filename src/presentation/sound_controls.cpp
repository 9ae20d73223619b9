/*
 * Volume and mute live in the shared audio service, and the label and the switch are drawn from
 * it. The buttons, the switch and the key M all change the service; after the key, the switch is
 * brought into line by hand.
 */
#include "presentation/sound_controls.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"

namespace tessaro {
namespace {

// As bold as the controls' labels beside it.
const engine::GUIStyle kLevelStyle{.fontSize = 16, .fontStyle = engine::FontStyle::bold};

}  // namespace

std::optional<std::string> SoundControls::Problem() const {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(step > 0.0f && step <= 1.0f)) return "step must be more than 0 and at most 1";
  return std::nullopt;
}

void SoundControls::Start() {
  // A freshly loaded scene must take up the mute already in force.
  ShowMuted();
}

void SoundControls::Update() {
  if (!engine::Input::Shared().GetKeyDown(engine::KeyCode::M)) return;
  SetMuted(!engine::AudioService::Shared().muted());
  ShowMuted();
}

void SoundControls::OnGUI() {
  const engine::AudioService& audio = engine::AudioService::Shared();
  const long percent = std::lround(audio.volume() * 100.0f);
  engine::Gui::Shared().Label(levelRect,
                              audio.muted() ? "Muted" : "Volume " + std::to_string(percent) + "%",
                              kLevelStyle);
}

void SoundControls::Quieter() {
  Step(-1);
}

void SoundControls::Louder() {
  Step(1);
}

void SoundControls::SetMuted(bool muted) {
  engine::AudioService::Shared().SetMuted(muted);
}

void SoundControls::Step(int steps) {
  engine::AudioService& audio = engine::AudioService::Shared();
  // Rounding first puts an odd volume back on the grid: with step 0.2, 0.75 counts as 4 steps, so
  // one quieter gives 0.6.
  audio.SetVolume((std::round(audio.volume() / step) + static_cast<float>(steps)) * step);
}

void SoundControls::ShowMuted() {
  // Set directly: the switch reports only the player's flips.
  if (mute) mute->isOn = engine::AudioService::Shared().muted();
}

}  // namespace tessaro

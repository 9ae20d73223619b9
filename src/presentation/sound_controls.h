#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/rect.h"
#include "engine/ui/toggle.h"

namespace tessaro {

// The player's volume and mute, which hold for the whole run (the audio service keeps them): the
// operations Quieter and Louder step the volume, SetMuted follows the mute switch, the key M
// mutes and unmutes, and the volume is shown beside the steps.
class SoundControls : public engine::Component {
 public:
  engine::ComponentRef<engine::Toggle> mute;  // on while muted
  engine::Rect levelRect;                     // where "Volume 80%" is shown
  float step = 0.2f;

  template <class Visit>
  void Fields(Visit& v) {
    v("mute", mute);
    v("levelRect", levelRect);
    v("step", step);
  }

  void Quieter();
  void Louder();
  void SetMuted(bool muted);

  // Refuses a step outside (0, 1].
  std::optional<std::string> Problem() const;

  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  // Moves the volume by `steps` steps, onto a whole number of steps.
  void Step(int steps);
  // The mute switch shows the service's state.
  void ShowMuted();
};

}  // namespace tessaro

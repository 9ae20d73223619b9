#pragma once

#include <optional>
#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/scene/asset_ref.h"
#include "engine/scene/component.h"

namespace tessaro::engine {

// A sound of the scene, played on demand (the operation "Play", from an event or code).
class AudioSource : public Component {
 public:
  AssetRef<SoundClip> clip;
  float volume = 1.0f;  // 0 to 1, of the player's volume

  template <class Visit>
  void Fields(Visit& v) {
    v("clip", clip);
    v("volume", volume);
  }

  // Starts the clip on the shared audio service; nothing while the source is switched off or
  // its object inactive.
  void Play();

  // Refuses a volume outside 0 to 1.
  std::optional<std::string> Problem() const;
};

}  // namespace tessaro::engine

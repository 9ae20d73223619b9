#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_service.h"

namespace tessaro::engine {

// Sounds for tests: every sound started is kept, in order, with the gain it was started at.
class RecordedAudio : public AudioService {
 public:
  struct Played {
    std::string clip;  // the clip's name in its scene's table
    float gain = 0.0f;
  };

  // The names of the clips started so far.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Played& sound : played) names.push_back(sound.clip);
    return names;
  }

  std::vector<Played> played;
  int stops = 0;  // how often everything playing was silenced

 protected:
  void Start(const SoundClip& clip, float gain) override { played.push_back({clip.name, gain}); }
  void StopAll() override { ++stops; }
};

}  // namespace tessaro::engine

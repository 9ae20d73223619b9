#pragma once

#include <memory>

#include "engine/audio/sound_clip.h"

namespace tessaro::engine {

// Where sounds are heard. The service keeps the player's volume and mute for the whole run, so
// they outlast every scene; a backend only starts a sound at the gain it is given.
class AudioService {
 public:
  virtual ~AudioService() = default;

  // Starts `clip` once at `volume` (0 to 1) of the player's volume; nothing while muted or at
  // volume 0. Sounds overlap.
  void Play(const SoundClip& clip, float volume = 1.0f);

  float volume() const { return volume_; }
  // Kept between 0 and 1.
  void SetVolume(float volume);
  bool muted() const { return muted_; }
  // Muting also silences what is playing.
  void SetMuted(bool muted);

  // The service the components use: a silent one unless SetShared installed another.
  static AudioService& Shared();
  static void SetShared(std::shared_ptr<AudioService> service);

 protected:
  // Starts the sound at `gain` (more than 0, at most 1).
  virtual void Start(const SoundClip& clip, float gain) = 0;
  virtual void StopAll() {}

 private:
  float volume_ = 0.8f;
  bool muted_ = false;
};

// Sounds for headless runs and counted window runs: none are heard.
class SilentAudio : public AudioService {
 protected:
  void Start(const SoundClip& /*clip*/, float /*gain*/) override {}
};

}  // namespace tessaro::engine

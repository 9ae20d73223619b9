/*
 * Plays the source's clip through the shared audio service, looked up at each call so that a
 * replaced service takes effect.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_service.h"

namespace tessaro::engine {

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  AudioService::Shared().Play(*clip, volume);
}

std::optional<std::string> AudioSource::Problem() const {
  if (volume < 0.0f || volume > 1.0f) return "volume must be between 0 and 1";
  return std::nullopt;
}

}  // namespace tessaro::engine

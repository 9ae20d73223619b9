/*
 * Scales each sound by the player's settings before handing it to the installed backend, which
 * starts out silent.
 */
#include "engine/audio/audio_service.h"

#include <algorithm>
#include <utility>

namespace tessaro::engine {
namespace {

std::shared_ptr<AudioService>& Installed() {
  static std::shared_ptr<AudioService> service = std::make_shared<SilentAudio>();
  return service;
}

}  // namespace

void AudioService::Play(const SoundClip& clip, float volume) {
  // A volume of 0.5 at the initial player volume of 0.8 gives a gain of 0.4.
  const float gain = std::clamp(volume, 0.0f, 1.0f) * volume_;
  if (muted_ || gain <= 0.0f) return;
  Start(clip, gain);
}

void AudioService::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioService::SetMuted(bool muted) {
  muted_ = muted;
  if (muted_) StopAll();
}

AudioService& AudioService::Shared() {
  return *Installed();
}

void AudioService::SetShared(std::shared_ptr<AudioService> service) {
  // Null is ignored, so Shared can dereference without a check.
  if (service) Installed() = std::move(service);
}

}  // namespace tessaro::engine

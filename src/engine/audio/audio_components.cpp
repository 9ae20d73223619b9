/*
 * Registers the sound table before the component that refers to it, and exposes its Play method as
 * a named action.
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component_registry.h"

namespace tessaro::engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.RegisterAsset<SoundClip>("sounds");
  registry.Register<AudioSource>("AudioSource").Action("Play", &AudioSource::Play);
}

}  // namespace tessaro::engine

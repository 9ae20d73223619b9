#pragma once

namespace tessaro::engine {

class ComponentRegistry;

// The "sounds" asset table and AudioSource.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace tessaro::engine

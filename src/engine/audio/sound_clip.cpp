/*
 * Lets a sound entry pass unless its file name is empty; nullopt means no problem found.
 */
#include "engine/audio/sound_clip.h"

namespace tessaro::engine {

std::optional<std::string> SoundClip::Problem() const {
  if (file.empty()) return "a sound needs a file";
  return std::nullopt;
}

}  // namespace tessaro::engine

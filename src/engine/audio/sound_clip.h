#pragma once

#include <optional>
#include <string>

namespace tessaro::engine {

// A sound a scene names in its "sounds" table: a WAV file of the scenes folder, played whole.
struct SoundClip {
  std::string name;
  std::string file;  // relative to the scenes folder, e.g. "sounds/place.wav"

  template <class Visit>
  void Fields(Visit& v) {
    v("file", file);
  }

  // Refuses an entry without a file.
  std::optional<std::string> Problem() const;
};

}  // namespace tessaro::engine

#pragma once

#include <vector>

#include "generated/generated_files.h"
#include "sounds/synth.h"

namespace tessaro::sounds {

// The game's sounds, each short, starting and ending in silence and never clipped:
Track Place();  // a coin set down on the board: a bright wooden knock
Track Land();   // a gliding coin coming to rest: a softer, lower knock
Track Mill();   // a mill closed: a soft chime of two bell-like notes
Track Take();   // a coin taken: a whoosh of noise swept up and down
Track Win();    // the game won: a little fanfare rising to a held chord
Track Click();  // a control pressed: a short, quiet tick

// Every file the generator makes, below the scenes folder: sounds/<name>.wav for each sound.
std::vector<tools::OutputFile> SoundFiles();

}  // namespace tessaro::sounds

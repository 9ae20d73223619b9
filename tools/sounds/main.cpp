// tessaro_sounds_generator SCENES: writes the game's sounds into the scenes folder SCENES (see
// sounds.h).
#include "sounds/sounds.h"

int main(int argc, char** argv) {
  return tessaro::tools::GeneratorMain(argc, argv, "tessaro_sounds_generator SCENES_FOLDER",
                                       tessaro::sounds::SoundFiles);
}

// tessaro_textures_generator SCENES: writes the board scene's wood and emblem textures into the
// scenes folder SCENES (see textures.h).
#include "textures/textures.h"

int main(int argc, char** argv) {
  return tessaro::tools::GeneratorMain(argc, argv, "tessaro_textures_generator SCENES_FOLDER",
                                       tessaro::textures::TextureFiles);
}

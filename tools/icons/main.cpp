// tessaro_icons_generator PACKAGING: writes the game's icons and the reminders' heart into the
// packaging folder PACKAGING (see icons.h).
#include "icons/icons.h"

int main(int argc, char** argv) {
  return tessaro::tools::GeneratorMain(argc, argv, "tessaro_icons_generator PACKAGING_FOLDER",
                                       tessaro::icons::IconFiles);
}

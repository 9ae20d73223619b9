// tessaro_icons_generator PACKAGING: writes the game's icons and the reminders' heart into the
// packaging folder PACKAGING (see icons.h).
#include <cstdio>
#include <exception>

#include "icons/icons.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "error: usage: tessaro_icons_generator PACKAGING_FOLDER\n");
    return 2;
  }
  try {
    const auto files = tessaro::icons::IconFiles();
    tessaro::tools::WriteFiles(argv[1], files);
    std::printf("wrote %zu files into %s\n", files.size(), argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
  return 0;
}

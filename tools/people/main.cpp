// tessaro_people_generator SCENES: writes the person model, its pictures, clips and scene
// templates into the scenes folder SCENES (see README.md).
#include <cstdio>
#include <exception>

#include "people/people_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "error: usage: tessaro_people_generator SCENES_FOLDER\n");
    return 2;
  }
  try {
    const auto files = tessaro::people::PeopleFiles();
    tessaro::tools::WriteFiles(argv[1], files);
    std::printf("wrote %zu files into %s\n", files.size(), argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
  return 0;
}

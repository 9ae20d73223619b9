// tessaro_people_generator SCENES: writes the person model, its pictures, clips and scene
// templates into the scenes folder SCENES (see README.md).
#include "people/people_files.h"

int main(int argc, char** argv) {
  return tessaro::tools::GeneratorMain(argc, argv, "tessaro_people_generator SCENES_FOLDER",
                                       tessaro::people::PeopleFiles);
}

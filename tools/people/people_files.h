#pragma once

#include <vector>

#include "generated/generated_files.h"

namespace tessaro::people {

// Every file the generator makes, always the same bytes: the model, its pictures, its clips and
// controller, and the scene templates.
std::vector<tools::OutputFile> PeopleFiles();

}  // namespace tessaro::people

#pragma once

#include <filesystem>
#include <vector>

#include "people/output_file.h"

namespace tessaro::people {

// Every file the generator makes, always the same bytes: the model, its pictures, its clips and
// controller, and the scene templates.
std::vector<OutputFile> PeopleFiles();

// Writes the files below `scenes` (making folders as needed); throws on a failure to write.
void WriteFiles(const std::filesystem::path& scenes, const std::vector<OutputFile>& files);

}  // namespace tessaro::people

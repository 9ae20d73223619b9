#pragma once

// Private to the model folder: tinygltf's document of a file.

#include <tiny_gltf.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tessaro::engine {

// Reads the glTF 2.0 file `file` (a .gltf, its buffers embedded or in files beside it, or a .glb)
// into `document`. Every file it reads must lie inside `root`, also once symbolic links are
// followed; images are not read. Gives the problem when the file cannot be read.
std::optional<std::string> ReadGltfFile(const std::filesystem::path& file,
                                        const std::filesystem::path& root,
                                        tinygltf::Model& document);

}  // namespace tessaro::engine

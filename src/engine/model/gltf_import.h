#pragma once

// Private to the model folder: the engine's Model out of a tinygltf document.

#include <tiny_gltf.h>

#include <filesystem>
#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/model.h"

namespace tessaro::engine {

// Fills `model` (nodes, meshes, materials, skins) from `document`, in the engine's axes. Image
// paths are relative to `modelFolder` and must stay inside `root`; they become texture paths
// relative to `root`. Gives the first problem found; nothing of the model is then usable.
std::optional<std::string> ImportGltf(const tinygltf::Model& document,
                                      const std::filesystem::path& modelFolder,
                                      const std::filesystem::path& root, Model& model);

// The meshes of `document` into `model.meshes` (gltf_meshes.cpp). `skinOfMesh` gives, per mesh,
// the skin of the nodes that draw it (-1: none), and `bindPoses` each skin's inverse bind
// matrices in the engine's axes.
std::optional<std::string> ImportMeshes(
    const tinygltf::Model& document, const std::vector<int>& skinOfMesh,
    const std::vector<std::shared_ptr<const std::vector<glm::mat4>>>& bindPoses, Model& model);

}  // namespace tessaro::engine

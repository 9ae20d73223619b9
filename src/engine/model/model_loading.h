#pragma once

#include <optional>
#include <string>

#include "engine/render/model.h"
#include "engine/scene/component_registry.h"

namespace tessaro::engine {

// Reads the file of a "meshes" entry into it and files the model's materials among the scene's
// materials as "<entry>/<material>". A problem reads `model "models/x.gltf": <what is wrong>`:
// the file is missing, outside the scenes folder, not glTF, or holds something the engine does
// not draw (a bad accessor, a skin of more than kMostJoints joints, more than four joints on a
// vertex, ...).
std::optional<std::string> LoadModel(Model& model, const AssetLoading& loading);

}  // namespace tessaro::engine

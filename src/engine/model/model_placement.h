#pragma once

#include <memory>

#include "engine/render/model.h"

namespace tessaro::engine {

class GameObject;

// Makes the model's node tree the children of `object`: one object per node, named after it and
// placed as it is; a node that draws a mesh with a skin gets a SkinnedMeshRenderer (its bones the
// skin's joints, its root bone the joint above them), one without a skin a MeshRenderer; either
// draws the model's materials, one per submesh.
void PlaceModel(const std::shared_ptr<Model>& model, GameObject& object);

}  // namespace tessaro::engine

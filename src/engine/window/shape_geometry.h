#pragma once

#include <glm/vec3.hpp>

#include "engine/render/mesh_geometry.h"
#include "engine/render/mesh_kind.h"

namespace tessaro::engine {

// The mesh of a renderer's shape fitted into its size (see MeshKind). A size too small to hold
// the shape (a part at or below zero) gives an empty mesh.
MeshGeometry ShapeGeometry(MeshKind kind, const glm::vec3& size);

}  // namespace tessaro::engine

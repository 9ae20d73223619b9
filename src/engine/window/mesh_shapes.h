#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh_geometry.h"

namespace tessaro::engine {

// The meshes made in code, each centred on its own origin unless said otherwise. Round shapes
// stand on the Y axis. Textures read the right way round when a face is seen from outside.

MeshGeometry BoxMesh(const glm::vec3& size);
// A flat square on the XZ plane facing up.
MeshGeometry PlaneMesh(const glm::vec2& size);
MeshGeometry SphereMesh(float radius, int segments = 32, int rings = 16);
MeshGeometry CylinderMesh(float radius, float height, int segments = 32);
// A cylinder with hemispherical ends; `height` is the whole length, ends included.
MeshGeometry CapsuleMesh(float radius, float height, int segments = 24);
// A ring lying on the XZ plane: `ringRadius` from the centre to the middle of the tube.
MeshGeometry TorusMesh(float ringRadius, float tubeRadius, int segments = 48, int sides = 16);
// A low-poly limb hanging down from its joint at the origin: a prism `length` long with flat
// ends, tapering from `topRadius` at the joint to `bottomRadius` at the far end.
MeshGeometry LimbMesh(float length, float topRadius, float bottomRadius, int segments = 8);

// The mesh stretched by `scale` along its axes (every part of `scale` above zero), its normals
// turned to stay square to the surface.
MeshGeometry Scaled(MeshGeometry mesh, const glm::vec3& scale);

}  // namespace tessaro::engine

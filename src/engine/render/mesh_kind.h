#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/field_visitor.h"

namespace tessaro::engine {

// The shapes a renderer can draw, each fitted into its `size` (a box of width x, height y and
// depth z, centred on the object unless said otherwise):
//   box       a cuboid
//   sphere    a sphere, stretched into an ellipsoid by an uneven size
//   cylinder  upright along y
//   capsule   upright along y, with half-sphere ends
//   plane     a flat rectangle of x by z, facing up (+y); y is ignored
//   torus     a ring lying flat: outer diameter x by z, tube thickness y
//   limb      a low-poly figure's arm, leg or body part: a tapered prism hanging down from the
//             object (its joint) along -y, x wide and z deep at the top, narrower at the far end
//   coin      a coin lying flat: diameter x by z, thickness y, its edge bevelled round and its
//             face sunk a little inside a raised rim
enum class MeshKind : std::int32_t { box, sphere, cylinder, capsule, plane, torus, limb, coin };

std::span<const EnumEntry> EnumEntries(MeshKind);

}  // namespace tessaro::engine

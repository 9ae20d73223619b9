#pragma once

#include <vector>

#include "generated/generated_files.h"
#include "people/person.h"

namespace tessaro::people {

// The person as glTF 2.0: "models/person.gltf" and its buffer "models/person.bin".
//
// glTF is right-handed; the engine is left-handed with the same +Y up and +Z forward. The file
// is the engine's person mirrored in x (positions and normals negated in x, triangles wound the
// other way, rotations (x, y, z, w) written (x, -y, -z, w)), so a loader that mirrors x back
// gets the person facing +Z with the right hand at +X; the file itself is an ordinary glTF
// person facing +Z, its right hand at -X. Texture coordinates are glTF's (v down from the top of
// the picture). Every joint stands unturned in the rest pose: its node has a translation only.
std::vector<tools::OutputFile> WriteGltf(const Person& person);

}  // namespace tessaro::people

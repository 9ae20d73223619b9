#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tessaro::people {

// The files a scene uses to put people in it (all below the scenes folder):
// - "people/model.json", an asset file with the mesh "person" (models/person.gltf);
// - "people/person.json", an object template: the person model with its animator on the
//   controller "person", the props in its right hand switched off;
// - "people/dressed.json", the same person with the clothing component, every piece and every
//   picture list filled in;
// - "people/textures.json", the clothing component's picture lists by field name.
nlohmann::ordered_json ModelAssets();
nlohmann::ordered_json PersonTemplate();
nlohmann::ordered_json DressedTemplate();
nlohmann::ordered_json TextureLists();

}  // namespace tessaro::people

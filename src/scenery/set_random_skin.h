#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/asset_ref.h"
#include "engine/scene/component.h"

namespace tessaro {

// Gives each skin of a character (the skinned renderers drawing "skin") a material drawn at
// random from `skins`, afresh for every renderer, when the scene starts.
class SetRandomSkin : public engine::Component {
 public:
  std::vector<engine::AssetRef<engine::Material>> skins;

  template <class Visit>
  void Fields(Visit& v) {
    v("skins", skins);
  }

  void Start() override;
};

}  // namespace tessaro

#pragma once

#include "engine/render/material.h"
#include "engine/scene/asset_ref.h"
#include "engine/scene/component.h"

namespace tessaro {

// Gives every skin of a character (the skinned renderers drawing "skin") the one material `skin`
// when the scene starts.
class SetSkinColor : public engine::Component {
 public:
  engine::AssetRef<engine::Material> skin;

  template <class Visit>
  void Fields(Visit& v) {
    v("skin", skin);
  }

  void Start() override;
};

}  // namespace tessaro

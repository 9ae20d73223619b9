#pragma once

#include <functional>

#include "engine/render/material.h"
#include "engine/scene/asset_ref.h"

namespace tessaro::engine {
class GameObject;
}

namespace tessaro {

// The material name a character's skin renderers draw: their own instance of the scene's "skin".
inline constexpr const char* kSkinMaterialName = "skin (Instance)";

// Gives every skinned mesh renderer on `character` and its active descendants whose own material
// is the skin the material `pick` returns, asked once per such renderer in the engine's order
// (a parent before its children). A renderer keeps its material when `pick` returns none.
void ReplaceSkins(engine::GameObject& character,
                  const std::function<engine::AssetRef<engine::Material>()>& pick);

}  // namespace tessaro

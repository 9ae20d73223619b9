/*
 * Finds a character's skin renderers by material name and swaps in whatever the callback supplies.
 */
#include "scenery/skin_materials.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace tessaro {

void ReplaceSkins(engine::GameObject& character,
                  const std::function<engine::AssetRef<engine::Material>()>& pick) {
  for (engine::SkinnedMeshRenderer* renderer :
       character.GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
    const engine::Material* own = renderer->material();
    // Checked before `pick` is called, so a random picker spends no draw on renderers that show
    // something else.
    if (own == nullptr || own->name != kSkinMaterialName) continue;
    if (engine::AssetRef<engine::Material> skin = pick()) renderer->SetMaterial(skin.shared());
  }
}

}  // namespace tessaro

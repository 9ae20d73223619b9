#include "scenery/set_random_skin.h"

#include "engine/runtime/random.h"
#include "scenery/skin_materials.h"

namespace tessaro {

// With no skins to choose from, every skin stays as the scene made it.
void SetRandomSkin::Start() {
  ReplaceSkins(gameObject(), [this]() -> engine::AssetRef<engine::Material> {
    if (skins.empty()) return {};
    const int count = static_cast<int>(skins.size());
    return skins[static_cast<std::size_t>(engine::Random::Shared().Range(0, count))];
  });
}

}  // namespace tessaro

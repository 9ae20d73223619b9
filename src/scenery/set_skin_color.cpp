/*
 * Passes ReplaceSkins a picker that returns the same material every time.
 */
#include "scenery/set_skin_color.h"

#include "scenery/skin_materials.h"

namespace tessaro {

void SetSkinColor::Start() {
  ReplaceSkins(gameObject(), [this] { return skin; });
}

}  // namespace tessaro

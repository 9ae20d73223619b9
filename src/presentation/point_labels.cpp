/*
 * Sets the active state of the object's children, not its own.
 */
#include "presentation/point_labels.h"

#include "engine/scene/game_object.h"

namespace tessaro {

void PointLabels::Show(bool shown) {
  for (engine::GameObject* label : gameObject().children()) label->SetActive(shown);
}

}  // namespace tessaro

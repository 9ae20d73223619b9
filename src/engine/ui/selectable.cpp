#include "engine/ui/selectable.h"

namespace tessaro::engine {

ControlView Selectable::View() const {
  return {gameObject().name, this, rect, label, interactable};
}

}  // namespace tessaro::engine

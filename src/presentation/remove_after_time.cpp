/*
 * Start launches a routine that waits out `seconds`, then destroys the whole object, not just this
 * component.
 */
#include "presentation/remove_after_time.h"

#include "engine/scene/scene.h"

namespace tessaro {

void RemoveAfterTime::Start() {
  StartRoutine(RemoveLater());
}

engine::Routine RemoveAfterTime::RemoveLater() {
  co_await engine::WaitSeconds{seconds};
  scene().Destroy(gameObject());
}

}  // namespace tessaro

/*
 * Keeps a ring at a fixed offset from the coin last given to Mark, moved along in LateUpdate;
 * marking null hides the ring.
 */
#include "presentation/last_move_marker.h"

#include "engine/scene/game_object.h"

namespace tessaro {

void LastMoveMarker::Awake() {
  Clear();
}

void LastMoveMarker::Mark(engine::GameObject* coin) {
  coin_ = engine::ObjectRef(coin);
  if (ring) ring->SetActive(coin != nullptr);
  // Places the ring at once, without waiting for the next LateUpdate.
  Follow();
}

void LastMoveMarker::Clear() {
  Mark(nullptr);
}

void LastMoveMarker::LateUpdate() {
  Follow();
}

void LastMoveMarker::Follow() {
  if (!coin_ || !ring) return;
  ring->transform().SetPosition(coin_->transform().position() + offset);
}

}  // namespace tessaro

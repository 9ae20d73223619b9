#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

// The marker of the last move: its `ring` stands under the coin that was moved last and follows
// it while it glides. The match marks each coin it plays and clears the marker when moves are
// taken back or the match starts again; the ring is hidden while nothing is marked.
class LastMoveMarker : public engine::Component {
 public:
  engine::ObjectRef ring;
  glm::vec3 offset{0.0f, -0.07f, 0.0f};  // from the coin's middle to where the ring lies

  template <class Visit>
  void Fields(Visit& v) {
    v("ring", ring);
    v("offset", offset);
  }

  // Marks `coin` (nothing, when null, which clears the marker).
  void Mark(engine::GameObject* coin);
  void Clear();
  engine::GameObject* marked() const { return coin_.get(); }

  void Awake() override;
  void LateUpdate() override;

 private:
  void Follow();

  engine::ObjectRef coin_;
};

}  // namespace tessaro

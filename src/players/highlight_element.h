#pragma once

#include "core/game_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "rules/coord.h"

namespace tessaro::engine {
class Animator;
}

namespace tessaro {

// A tappable marker over one point while a person chooses a move. A tap reports the point.
class HighlightElement : public engine::Component {
 public:
  Coord coordinates;
  GameEvent<Coord> onClicked;
  engine::ComponentRef<engine::Animator> ani;

  // Marks the highlight as the chosen source, or unmarks it (animation parameter "Selected").
  void Selected(bool sel);

  void Awake() override;
  void OnTap() override { onClicked.Invoke(coordinates); }
};

}  // namespace tessaro

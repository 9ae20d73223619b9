#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/rect.h"
#include "engine/ui/screen_layout.h"
#include "match/game_manager.h"

namespace tessaro {

// The panel beside the board that lists the match's moves in board notation, one numbered turn a
// line, scrolled to the newest.
class MoveList : public engine::Component {
 public:
  engine::ComponentRef<GameManager> game;
  engine::Rect rect;
  engine::ScreenAnchor anchor = engine::ScreenAnchor::topRight;
  std::int32_t fontSize = 17;  // pixels at the reference size

  template <class Visit>
  void Fields(Visit& v) {
    v("game", game);
    v("rect", rect);
    v("anchor", anchor);
    v("fontSize", fontSize);
  }

  const std::vector<std::string>& lines() const { return lines_; }

  void LateUpdate() override;
  void OnGUI() override;

 private:
  // The lines are read anew only when the board or its history changed.
  const MillsField* board_ = nullptr;
  std::size_t moves_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace tessaro

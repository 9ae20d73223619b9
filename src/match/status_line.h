#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/rect.h"
#include "engine/ui/screen_layout.h"
#include "match/game_manager.h"
#include "rules/draw_rules.h"

namespace tessaro {

// The line that says what is happening in the match (match/status_text.h), on a panel of its own;
// a notice of the match controller (GameManager::Notify) takes its place while it holds.
class StatusLine : public engine::Component {
 public:
  engine::ComponentRef<GameManager> game;
  engine::Rect rect;
  engine::ScreenAnchor anchor = engine::ScreenAnchor::top;
  std::int32_t fontSize = 22;  // pixels at the reference size

  template <class Visit>
  void Fields(Visit& v) {
    v("game", game);
    v("rect", rect);
    v("anchor", anchor);
    v("fontSize", fontSize);
  }

  // The text shown now.
  const std::string& text() const { return text_; }

  void LateUpdate() override;
  void OnGUI() override;

 private:
  // What the text depends on; it is written anew only when one of these changes, so that a frame
  // at rest allocates nothing.
  struct Facts {
    const MillsField* board = nullptr;
    std::size_t moves = 0;
    MillsState phase = MillsState::placing;
    GameManager::GameState state = GameManager::GameState::WaitForStart;
    bool computerToMove = false;
    std::size_t notices = 0;
    bool notice = false;
    bool operator==(const Facts&) const = default;
  };
  Facts Read() const;
  std::string Compose(const Facts& facts) const;

  Facts shown_;
  bool composed_ = false;
  std::string text_;
};

}  // namespace tessaro

#pragma once

#include <glm/vec3.hpp>

#include "engine/input/input_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/button.h"
#include "match/game_manager.h"
#include "players/highlight_element.h"
#include "players/player_ui.h"

namespace tessaro {

// The match without a mouse. The arrow keys move a cursor (the `cursor` object, shown over the
// highlight it stands on) to the nearest highlight of the person to move in their direction on
// the board, Tab to the next one; Enter or Space taps it. U, Y, R, H and Escape press Undo, Redo,
// Restart, Hint and Menu (so each keeps its control's guards); F11 switches full screen.
class KeyboardPlay : public engine::Component {
 public:
  engine::ComponentRef<GameManager> game;
  engine::ObjectRef cursor;
  engine::ComponentRef<engine::Button> undo;
  engine::ComponentRef<engine::Button> redo;
  engine::ComponentRef<engine::Button> restart;
  engine::ComponentRef<engine::Button> hint;
  engine::ComponentRef<engine::Button> menu;

  template <class Visit>
  void Fields(Visit& v) {
    v("game", game);
    v("cursor", cursor);
    v("undo", undo);
    v("redo", redo);
    v("restart", restart);
    v("hint", hint);
    v("menu", menu);
  }

  void Update() override;
  void LateUpdate() override;

 private:
  void PressControls() const;
  // The highlights of the person to move, or null while no person is asked for a move.
  PlayerUI* PersonsHighlights() const;
  // The highlight under the cursor: the one it stood on, else (or right after a tap, which leaves
  // a chosen source highlighted) the one nearest to where it was.
  HighlightElement* Current(const PlayerUI& highlights);
  // The nearest highlight from the current one whose direction on the board (x right, z away
  // from the player) lies within 60 degrees of `direction`; the current one when there is none.
  HighlightElement* Toward(const PlayerUI& highlights, HighlightElement& from,
                           glm::vec3 direction) const;
  // The highlight shown after `from`, the first after the last.
  static HighlightElement* After(const PlayerUI& highlights, HighlightElement& from);

  bool used_ = false;  // a key has moved the cursor or tapped with it
  bool tapped_ = false;  // the cursor tapped in this frame
  glm::vec3 place_{0.0f};  // where the cursor last stood
  Coord cell_;
};

}  // namespace tessaro

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "match/game_manager.h"

namespace tessaro {

// The Save and Copy controls: the match's record, in the notation `tessaro moves` and `tessaro
// play --record` read, saved to a new file in the user's documents (or the game's data folder,
// core/user_folders.h), or put on the clipboard. The status line says where it went.
class RecordKeeper : public engine::Component {
 public:
  engine::ComponentRef<GameManager> game;

  template <class Visit>
  void Fields(Visit& v) {
    v("game", game);
  }

  void Save();
  void Copy();
};

}  // namespace tessaro

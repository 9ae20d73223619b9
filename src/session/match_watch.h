#pragma once

#include "engine/scene/object_ref.h"
#include "session/move_teller.h"

namespace tessaro::engine {
class SceneManager;
}

namespace tessaro {
class GameManager;
}

namespace tessaro::app {

// Keeps track of the match controller of a scene manager's active scene, through reloads, and
// tells the moves of its match from board to board.
class MatchWatch {
 public:
  MatchWatch(engine::SceneManager& scenes, MoveTeller::Tell tell);

  // The match controller of the active scene, or nullptr when it has none.
  GameManager* match();
  // Listens to the live board, when it is new. Called between frames, it hears every move: a new
  // board takes no move in the frame in which it is made.
  void Follow();

 private:
  engine::SceneManager& scenes_;
  MoveTeller teller_;
  engine::ComponentRef<GameManager> match_;
};

}  // namespace tessaro::app

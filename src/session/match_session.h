#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "rules/coord.h"
#include "session/match_watch.h"
#include "session/move_teller.h"

namespace tessaro::engine {
class FrameLoop;
class Scene;
class SceneManager;
struct Time;
}  // namespace tessaro::engine

namespace tessaro {
class GameManager;
class MillsField;
class nmmPlayer;
}  // namespace tessaro

namespace tessaro::app {

class SearchPool;

// Plays the board scene of a scene manager frame by frame, as a player would: taps on highlights
// through the main camera, presses of buttons and flips of toggles by their objects' names. Every
// frame first waits for the computer's searches (see SearchPool), so a run is the same every time.
// Tells each move as the board applies it.
class MatchSession {
 public:
  static constexpr float kDefaultFrameTime = 1.0f / 60.0f;
  // The screen that taps are aimed on, in pixels.
  static constexpr glm::vec2 kScreenSize{1280.0f, 720.0f};

  MatchSession(engine::SceneManager& scenes, engine::FrameLoop& loop, const engine::Time& clock,
               SearchPool& searches, MoveTeller::Tell tell, float frameTime = kDefaultFrameTime);

  // The match controller of the active scene, or nullptr when it has none.
  GameManager* match();
  // The live board, or nullptr before the match controller has started.
  const MillsField* board();
  // The player controller of the side to move, or nullptr.
  nmmPlayer* playerToMove();

  void RunFrame();
  // Runs frames until `done` holds; false when `seconds` of scene time pass first.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  void Wait(float seconds);

  // Each of these runs one frame after acting and answers what kept it from acting, or an empty
  // text.
  std::string Tap(Coord cell);
  std::string Press(std::string_view button);
  std::string Toggle(std::string_view toggle, bool on);

  // The match waits for a move from a person.
  bool PersonToMove();
  // The game has ended (won, or drawn under the draw rules) and its last coin has landed.
  bool Over();
  // The draw rules have ended the game.
  bool Drawn();
  // The cells of all highlights shown, side to move first ("w0 w1 ...").
  std::string HighlightedCells();

  double time() const;
  engine::Scene* scene() const;

 private:
  bool CoinsResting();
  // Both player controllers, the side to move's first; none before the match has a board.
  std::array<nmmPlayer*, 2> PlayersMoverFirst();

  engine::SceneManager& scenes_;
  engine::FrameLoop& loop_;
  const engine::Time& clock_;
  SearchPool& searches_;
  MatchWatch watch_;
  float frameTime_;
};

}  // namespace tessaro::app

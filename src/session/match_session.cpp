/*
 * Drives a match through the same controls a person has and reports on its state. Acting methods
 * look up their target, act on it and run one frame so that the scene can respond; queries go
 * through the watched match controller to its live board and players. Frames all pass through one
 * method, which keeps the searches, the frame loop and the move teller in step. Pointers to the
 * board or players are best fetched afresh after a frame, since a restart replaces the board.
 */
#include "session/match_session.h"

#include <array>
#include <glm/vec3.hpp>

#include "core/quoted.h"
#include "engine/physics/taps.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "match/game_manager.h"
#include "session/cell_names.h"
#include "session/search_pool.h"

namespace tessaro::app {

namespace {

// The control of that kind on the first active object of that name.
template <class Control>
Control* FindControl(engine::Scene* scene, std::string_view name) {
  engine::GameObject* object = scene != nullptr ? scene->Find(name) : nullptr;
  return object != nullptr ? object->GetComponent<Control>() : nullptr;
}

// A control can be active yet not interactable, and a person could use it in neither case alone,
// so both are required.
bool Usable(const engine::Selectable& control) {
  return control.interactable && control.isActiveAndEnabled();
}

}  // namespace

MatchSession::MatchSession(engine::SceneManager& scenes, engine::FrameLoop& loop,
                           const engine::Time& clock, SearchPool& searches, MoveTeller::Tell tell,
                           float frameTime)
    : scenes_(scenes),
      loop_(loop),
      clock_(clock),
      searches_(searches),
      watch_(scenes, std::move(tell)),
      frameTime_(frameTime) {}

engine::Scene* MatchSession::scene() const {
  return scenes_.activeScene();
}

double MatchSession::time() const {
  return clock_.time;
}

GameManager* MatchSession::match() {
  return watch_.match();
}

// The controller exists before its board does, so a scene with a match can still answer nullptr
// here.
const MillsField* MatchSession::board() {
  GameManager* game = match();
  return game != nullptr ? game->millsField.get() : nullptr;
}

nmmPlayer* MatchSession::playerToMove() {
  GameManager* game = match();
  if (game == nullptr || !game->millsField) return nullptr;
  return game->millsField->blacksTurn ? game->blackPlayer.get() : game->whitePlayer.get();
}

// The order matters: finished searches have their answers ready for this frame, and following
// afterwards attaches the teller to a board the frame created before the next frame can move on
// it.
void MatchSession::RunFrame() {
  searches_.WaitUntilIdle();
  loop_.RunFrame(frameTime_);
  watch_.Follow();
}

// The condition is tested before the time, so one met by the very last frame still counts, and a
// bound of 0 tests once without running a frame. The clock must be the one the loop advances, or
// the loop would not end.
bool MatchSession::RunUntil(const std::function<bool()>& done, float seconds) {
  const double end = clock_.time + seconds;
  while (!done()) {
    if (clock_.time >= end) return false;
    RunFrame();
  }
  return true;
}

// With frames of 1/60 s, Wait(0.1) from time 0 aims for about 0.0917: five frames reach 0.0833 and
// the sixth ends it at 0.1. The half frame absorbs rounding that could otherwise add a seventh. A
// wait shorter than half a frame runs none.
void MatchSession::Wait(float seconds) {
  // Frames are whole: the wait ends with the frame nearest to its end.
  const double end = clock_.time + seconds - frameTime_ / 2.0;
  while (clock_.time < end) RunFrame();
}

// Aims a real tap at the highlight's place on the screen instead of calling the highlight, so
// anything covering it is noticed. The first match wins, which prefers the side to move when both
// players show a highlight there.
std::string MatchSession::Tap(Coord cell) {
  const std::string name = CellText(cell);
  HighlightElement* highlight = nullptr;
  for (nmmPlayer* player : PlayersMoverFirst()) {
    if (highlight == nullptr && player != nullptr && player->ui) {
      highlight = player->ui->GetHighlightItem(ToAnchorPoint(cell));
    }
  }
  if (highlight == nullptr) {
    const std::string shown = HighlightedCells();
    return "no highlight at " + name +
           (shown.empty() ? " (none is shown)" : " (shown: " + shown + ")");
  }
  const engine::Camera* camera = engine::Camera::main(*scene());
  if (camera == nullptr) return "the scene has no main camera to tap through";
  const glm::vec3 point =
      camera->WorldToScreenPoint(highlight->transform().position(), kScreenSize);
  // A point behind the camera also projects to screen coordinates, with a z that is not positive,
  // so z is checked before tapping.
  engine::GameObject* tapped =
      point.z > 0.0f ? engine::TapScreenPoint(*scene(), {point.x, point.y}, kScreenSize) : nullptr;
  // By now the tap has been made, and may have acted on the other object; the frame is not run in
  // that case.
  if (tapped != &highlight->gameObject()) {
    return "a tap on the highlight at " + name + " reached " +
           (tapped != nullptr ? Quoted(tapped->name) : std::string("nothing"));
  }
  RunFrame();
  return {};
}

std::string MatchSession::Press(std::string_view button) {
  auto* control = FindControl<engine::Button>(scene(), button);
  if (control == nullptr) return "no button " + Quoted(button);
  if (!Usable(*control)) return "the button " + Quoted(button) + " cannot be used now";
  control->Press();
  RunFrame();
  return {};
}

std::string MatchSession::Toggle(std::string_view toggle, bool on) {
  auto* control = FindControl<engine::Toggle>(scene(), toggle);
  if (control == nullptr) return "no toggle " + Quoted(toggle);
  if (!Usable(*control)) return "the toggle " + Quoted(toggle) + " cannot be used now";
  control->SetIsOn(on);
  RunFrame();
  return {};
}

// The turn alone is not enough: the controller must also be in the state that requests a move,
// which excludes the time it spends on other steps of the turn.
bool MatchSession::PersonToMove() {
  GameManager* game = match();
  const nmmPlayer* mover = playerToMove();
  return game != nullptr && mover != nullptr && !mover->isAI &&
         game->currState == GameManager::GameState::RequestedMove;
}

// The coins are looked at only once the game has ended, so a match in play is never over, even
// with all coins at rest.
bool MatchSession::Over() {
  GameManager* game = match();
  if (game == nullptr) return false;
  const bool ended = game->currState == GameManager::GameState::GameOver || Drawn();
  return ended && CoinsResting();
}

bool MatchSession::Drawn() {
  GameManager* game = match();
  return game != nullptr && game->currState == GameManager::GameState::Drawn;
}

// Uses the match without a check, so callers must know that there is one, as Over does. Missing
// homes and empty coin references are skipped and count as resting.
bool MatchSession::CoinsResting() {
  GameManager* game = match();
  for (const CoinHome* home : {game->whiteHome.get(), game->blackHome.get()}) {
    if (home == nullptr) continue;
    for (const engine::ComponentRef<Coin>& coin : home->coins) {
      if (coin && coin->moving) return false;
    }
  }
  return true;
}

std::string MatchSession::HighlightedCells() {
  std::string cells;
  for (nmmPlayer* player : PlayersMoverFirst()) {
    if (player == nullptr || !player->ui) continue;
    for (const engine::ComponentRef<HighlightElement>& highlight : player->ui->highlightElements) {
      if (!highlight) continue;
      if (!cells.empty()) cells += ' ';
      cells += CellText(highlight->coordinates);
    }
  }
  return cells;
}

// Without a mover both entries are null. Otherwise the second is the opponent, picked by the
// mover's own colour, and may still be null, so callers check each entry.
std::array<nmmPlayer*, 2> MatchSession::PlayersMoverFirst() {
  nmmPlayer* mover = playerToMove();
  if (mover == nullptr) return {};
  GameManager& game = *match();
  return {mover, mover->black ? game.whitePlayer.get() : game.blackPlayer.get()};
}

}  // namespace tessaro::app

/*
 * Each frame condenses the match into a small set of facts and rebuilds the text only when they
 * differ from the last set. OnGUI then draws the stored text. Anything new that the text depends
 * on must join the facts, or its change will not show.
 */
#include "match/status_line.h"

#include "engine/ui/gui.h"
#include "match/status_text.h"

namespace tessaro {

StatusLine::Facts StatusLine::Read() const {
  Facts facts;
  if (!game || !game->millsField) return facts;
  const MillsField& board = *game->millsField;
  const nmmPlayer* mover = board.blacksTurn ? game->blackPlayer.get() : game->whitePlayer.get();
  facts.board = &board;
  facts.moves = board.history.size();
  facts.phase = board.currState;
  facts.state = game->currState;
  facts.computerToMove = mover != nullptr && mover->isAI;
  // The notice's words are not among the facts, so one notice replacing another is noticed through
  // this value.
  facts.notices = game->notices();
  facts.notice = !game->notice().empty();
  return facts;
}

// Order sets priority: a notice hides everything else, then comes the setup text, then the board's
// status.
std::string StatusLine::Compose(const Facts& facts) const {
  if (facts.board == nullptr) return {};
  if (facts.notice) return game->notice();
  if (facts.state == GameManager::GameState::WaitForStart) return "Setting up the board\u2026";
  // The match state records only that the game is drawn, so the reason is worked out again from
  // the board.
  const DrawReason draw = facts.state == GameManager::GameState::Drawn
                              ? FindDraw(*facts.board, DrawRules{})
                              : DrawReason::none;
  return StatusText(*facts.board, facts.computerToMove, draw);
}

void StatusLine::LateUpdate() {
  const Facts facts = Read();
  if (composed_ && facts == shown_) return;
  shown_ = facts;
  composed_ = true;
  text_ = Compose(facts);
}

void StatusLine::OnGUI() {
  engine::Gui& gui = engine::Gui::Shared();
  const engine::ScreenLayout layout = gui.Layout();
  const engine::Rect placed = engine::Placed(rect, anchor, layout);
  gui.Panel(placed);
  engine::GUIStyle style;
  style.fontSize = static_cast<std::int32_t>(static_cast<float>(fontSize) * layout.scale);
  style.fontStyle = engine::FontStyle::bold;
  const float inset = 14.0f * layout.scale;
  // Centres one line: a panel 40 high with font size 22 gives a top of 9.
  const float top = (placed.height - static_cast<float>(style.fontSize)) / 2;
  gui.Label({placed.x + inset, placed.y + top, placed.width - 2 * inset, placed.height - top},
            text_, style);
}

}  // namespace tessaro

/*
 * Shows a cached list of move lines in a panel. LateUpdate refreshes the cache from the board, and
 * OnGUI draws whatever it holds without touching the board.
 */
#include "match/move_list.h"

#include "engine/ui/gui.h"
#include "match/status_text.h"

namespace tessaro {

void MoveList::LateUpdate() {
  const MillsField* board = game ? game->millsField.get() : nullptr;
  const std::size_t moves = board != nullptr ? board->history.size() : 0;
  // The board pointer is compared too, because a different board may hold the same number of
  // moves.
  if (board == board_ && moves == moves_) return;
  board_ = board;
  moves_ = moves;
  lines_ = board != nullptr ? MoveListLines(*board) : std::vector<std::string>{};
}

void MoveList::OnGUI() {
  engine::Gui& gui = engine::Gui::Shared();
  const engine::ScreenLayout layout = gui.Layout();
  const engine::Rect placed = engine::Placed(rect, anchor, layout);
  const float s = layout.scale;
  const float font = static_cast<float>(fontSize) * s;
  gui.Panel(placed);
  engine::GUIStyle heading;
  heading.fontSize = static_cast<std::int32_t>(font * 1.1f);
  heading.fontStyle = engine::FontStyle::bold;
  const float inset = 12.0f * s;
  gui.Label({placed.x + inset, placed.y + inset, placed.width - 2 * inset, font * 1.4f}, "Moves",
            heading);
  // At scale 1 and size 17 the list starts 42.6 below the panel's top (12 + 17 * 1.8). Its width
  // reaches the panel's right edge.
  const float top = inset + font * 1.8f;
  gui.TextList({gameObject().name, this,
                {placed.x + inset, placed.y + top, placed.width - inset, placed.height - top - inset},
                lines_, font});
}

}  // namespace tessaro

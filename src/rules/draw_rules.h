#pragma once

#include <cstdint>

#include "rules/mills_field.h"

// Draw rules, an option of a game that the rules themselves never apply: a game is drawn when a
// position comes up for the third time (the same stones on the points, the same stones to place,
// the same side to move), or when a number of turns have been played since the last take (a turn
// is a move with the take it earns). Without them, MillsField plays exactly as before.
namespace tessaro {

struct DrawRules {
  int repetitions = 3;
  int turnsWithoutTake = 50;
};

enum class DrawReason : std::uint8_t { none, repetition, turnsWithoutTake };

// Calls visit(position) with the position at the start of each turn since the last take, newest
// first, by taking the board's history back on a scratch board. The history is read as far as it
// goes, so a board set with SetByOtherField has no earlier turns.
template <class Visit>
void ForEachEarlierTurn(const MillsField& board, Visit&& visit) {
  MillsField scratch;
  scratch.SetByOtherField(board);
  scratch.history = board.history;
  // Every move but a take starts a turn, so each one taken back gives a turn's first position.
  while (!scratch.history.empty()) {
    const Move& last = scratch.history.back().lastMove;
    if (!MillsField::IsBankField(last.from) && MillsField::IsBankField(last.to)) return;
    scratch.Undo(true);
    visit(static_cast<const MillsField&>(scratch));
  }
}

// What makes two positions the same for a repetition.
struct TurnPosition {
  std::uint32_t whitePoints = 0, blackPoints = 0;
  int whiteToPlace = 0, blackToPlace = 0;
  bool blacksTurn = false;

  static TurnPosition Of(const MillsField& board);
  friend bool operator==(const TurnPosition&, const TurnPosition&) = default;
};

// Whether the game on the board, at the start of a turn, is drawn under the rules; never while a
// take is pending or once the game is over.
DrawReason FindDraw(const MillsField& board, const DrawRules& rules);

}  // namespace tessaro

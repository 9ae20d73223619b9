#pragma once

#include <string>
#include <vector>

#include "rules/draw_rules.h"
#include "rules/mills_field.h"

namespace tessaro {

// What the status line says of a board: whose turn it is and what to do ("White: place a coin",
// "Black: take a white coin"), "Black is thinking…" while the side to move is the computer's,
// and at the end the result and its reason ("White wins: black has no move left", "Draw:
// threefold repetition").
std::string StatusText(const MillsField& board, bool computerToMove, DrawReason draw);

// The board's history as the move list shows it: one numbered line per turn, a move with the
// take it earned ("5. White d6-d5 xf4"), oldest first.
std::vector<std::string> MoveListLines(const MillsField& board);

}  // namespace tessaro

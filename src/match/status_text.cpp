/*
 * Builds the match's wording from a board without changing it. Status text is chosen by
 * precedence, from draw to win to whose turn it is. The move list is one pass over the history,
 * which stores the state before each move.
 */
#include "match/status_text.h"

#include <string_view>

#include "rules/notation.h"

namespace tessaro {

namespace {

std::string Capitalised(std::string_view word) {
  std::string text(word);
  // Expects a lower-case ASCII first letter: 'w' - 'a' + 'A' gives 'W'.
  if (!text.empty()) text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string ResultReason(const MillsField& board) {
  const bool loser = !board.blackWins;
  // With coins still in the bank, a low count is not the reason for the loss, so the text names
  // the lack of moves.
  const bool outOfCoins = board.GetStonesLeft(loser) < 3 && board.GetBankStonesLeft(loser) == 0;
  return Capitalised(SideName(board.blackWins)) + " wins: " + std::string(SideName(loser)) +
         (outOfCoins ? " has fewer than three coins" : " has no move left");
}

std::string DrawText(DrawReason draw) {
  if (draw == DrawReason::repetition) return "Draw: threefold repetition";
  // The limit is read from the default rules, so the text follows a change to them.
  return "Draw: " + std::to_string(DrawRules{}.turnsWithoutTake) + " moves without a take";
}

std::string_view WhatToDo(MillsState phase) {
  switch (phase) {
    case MillsState::placing:
      return "place a coin";
    case MillsState::jumping:
      return "jump with a coin";
    default:
      return "move a coin";
  }
}

}  // namespace

std::string StatusText(const MillsField& board, bool computerToMove, DrawReason draw) {
  // Tested first because the draw is passed in separately from the board's own phase, which would
  // otherwise give a turn text.
  if (draw != DrawReason::none) return DrawText(draw);
  if (board.currState == MillsState::gameover) return ResultReason(board);
  const std::string side = Capitalised(SideName(board.blacksTurn));
  if (computerToMove) return side + " is thinking\u2026";
  if (board.currState == MillsState::stealing) {
    return side + ": take a " + std::string(SideName(!board.blacksTurn)) + " coin";
  }
  return side + ": " + std::string(WhatToDo(board.currState));
}

std::vector<std::string> MoveListLines(const MillsField& board) {
  std::vector<std::string> lines;
  for (const MillsField::LastState& before : board.history) {
    // A take belongs to the move before it: placing, placing, stealing gives two lines, the second
    // with the take appended. A take with no line before it gets its own.
    if (before.state == MillsState::stealing && !lines.empty()) {
      lines.back() += " " + MoveText(before.lastMove);
      continue;
    }
    lines.push_back(std::to_string(lines.size() + 1) + ". " +
                    Capitalised(SideName(before.blacksTurn)) + " " + MoveText(before.lastMove));
  }
  return lines;
}

}  // namespace tessaro

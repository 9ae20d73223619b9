#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/coord.h"
#include "rules/mills_field.h"
#include "rules/move.h"

namespace tessaro {

// Board notation: file a-g from left to right, rank 1-7 from bottom to top, so grid cell (x, y)
// is file 'a' + y, rank 7 - x: (0, 0) is a7, (6, 6) is g1. A placement is written as its point
// ("d6"), a slide or jump as "d6-d5", a take as "xd5". A record is such tokens separated by white
// space, played from a new game.

// The field point a text such as "d6" names; nothing for any other text, including lattice cells
// that are not points ("d4").
std::optional<Coord> ParsePoint(std::string_view text);

// "a7" for a cell of the 7x7 lattice; a bank slot or any other cell as "(x, y)".
std::string PointText(Coord cell);

// "p" for a move out of a bank slot, "xp" for a move into a bank slot, otherwise "p-q".
std::string MoveText(const Move& move);

// "white" or "black".
std::string_view SideName(bool black);

// "placing", "moving", "stealing", "jumping" or "gameover".
std::string_view PhaseName(MillsState phase);

// Whose turn it is and the phase, such as "black to move, moving".
std::string TurnText(const MillsField& field);

// The moves of the board's history in notation, oldest first, separated by spaces: the record
// that ApplyRecord plays again.
std::string RecordText(const MillsField& board);

// The tokens of a record, split at any white space.
std::vector<std::string> SplitRecord(std::string_view text);

// The legal move of `field` that a token names, matched against GetAvailableMoves(true); or the
// reason it names none, such as "not legal here (black to move, moving)".
struct TokenMatch {
  std::optional<Move> move;
  std::string problem;
};
TokenMatch MatchToken(const MillsField& field, std::string_view token);

// Applies the tokens one by one with DoMove(move, false). Stops at the first token that is
// malformed, not legal, or comes after the end of the game; `error` then names it, for example
// `move 7 "d6-d5": not legal here (black to move, moving)`, and `applied` counts the moves made.
struct RecordResult {
  int applied = 0;
  std::string error;
  bool ok() const { return error.empty(); }
};
RecordResult ApplyRecord(MillsField& field, const std::vector<std::string>& tokens);
RecordResult ApplyRecord(MillsField& field, std::string_view record);

}  // namespace tessaro

#pragma once

#include <string>
#include <vector>

#include "app/commands.h"
#include "rules/mills_field.h"
#include "rules/move.h"

namespace tessaro::app {

// Plays the record on `field` (a new board); a lone "-" in place of the moves reads them from
// standard input, like `--file -`. On bad input (both moves and a file, an unreadable
// file, a token that is not a legal move) writes one "error: " line to stderr and returns false.
bool LoadRecord(const RecordSource& source, MillsField& field);

// The moves of the record in a file, as LoadRecord reads it, or the problem that keeps them
// from being played (`record file "r.txt": move 7 "d6-d5": not legal here (...)`).
struct RecordMoves {
  std::vector<Move> moves;
  std::string problem;
};
RecordMoves ReadRecordMoves(const std::string& file);

}  // namespace tessaro::app

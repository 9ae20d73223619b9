#pragma once

#include "app/commands.h"
#include "rules/mills_field.h"

namespace tessaro::app {

// Plays the record on `field` (a new board); a lone "-" in place of the moves reads them from
// standard input, like `--file -`. On bad input (both moves and a file, an unreadable
// file, a token that is not a legal move) writes one "error: " line to stderr and returns false.
bool LoadRecord(const RecordSource& source, MillsField& field);

}  // namespace tessaro::app

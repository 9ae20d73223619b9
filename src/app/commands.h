#pragma once

// The subcommands of `tessaro`. main.cpp parses the command line into these option records and
// calls the matching Run function, which returns the process exit status:
// 0 success, 1 a check that failed, 2 bad input (one line on stderr).

#include <string>
#include <vector>

namespace tessaro::app {

// Where a game record comes from: the tokens on the command line, or a file of tokens separated
// by white space ("-" reads standard input).
struct RecordSource {
  std::vector<std::string> moves;
  std::string file;
};

// The position after a record, with its legal moves in engine order.
struct MovesOptions {
  bool full = false;  // every bank slot as a source or target, as a person may play
  bool json = false;
  RecordSource record;
};
int RunMoves(const MovesOptions& options);

// The number of move sequences of a length from the position after a record.
struct PerftOptions {
  int depth = 0;
  bool divide = false;  // the count under each first move
  RecordSource record;
};
int RunPerft(const PerftOptions& options);

// A short game replayed on the terminal, shown after the help when no command is given.
int RunSampleGame();

}  // namespace tessaro::app

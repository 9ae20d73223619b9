#pragma once

#include <chrono>
#include <cstdint>

#include "ai/endgame_tables.h"
#include "ai/packed_board.h"
#include "ai/search_root.h"
#include "ai/strong_evaluation.h"
#include "ai/strong_weights.h"
#include "rules/draw_rules.h"

namespace tessaro {

// Scores of the strong search, from the view of the side to move: a win found `n` turns ahead
// scores kMateScore - n, a loss its negation, a draw 0. Every other score lies well inside
// kMateBound.
inline constexpr int kMateScore = 30000;
inline constexpr int kMaxPly = 100;
inline constexpr int kMateBound = kMateScore - kMaxPly;

// When the strong search stops deepening: after the iteration of `depth` turns, once `budget` of
// wall time has passed or once it has visited `nodes` positions (each 0 for no limit). An
// iteration cut short counts only for the root moves it finished.
struct SearchLimits {
  int depth = kMaxPly - 1;
  std::chrono::milliseconds budget{0};
  std::int64_t nodes = 0;
};

struct StrongSettings {
  SearchLimits limits;
  StrongWeights weights = kTunedWeights;
  // Draws by a number of turns without a take: a position reached after that many scores 0.
  bool drawRules = false;
  int turnsWithoutTake = DrawRules{}.turnsWithoutTake;
  // A position that came up before since the last take scores 0 too, with or without the rules.
  bool repetitionsDraw = true;
  // Choose at random among the root moves of the best value, not the first found.
  bool vary = true;
  // Leave the root's mill-closing turns out, as long as it has others: a beginner's blind spot.
  bool overlookMills = false;
  int tableSizeLog2 = 20;  // transposition table entries
  // Perfect values of the endgames they hold (endgame_tables.h), none when null. A root they
  // hold is searched one turn deep: every turn then leads to a position of known value.
  const EndgameTables* endgames = nullptr;
  // The installed tables (InstalledTables) take the place of `endgames` in ThinkAtLevel, on the
  // thread that searches, so that reading them never holds up the thread that asked.
  bool installedEndgames = false;
};

struct StrongResult {
  PackedMove move;  // the null move when the side to move has no turn
  int score = 0;
  int depth = 0;  // the deepest iteration whose result was used
  std::int64_t nodes = 0;
};

// Iterative deepening of a principal-variation search with a transposition table. Turns are
// ordered by the table's move, closing turns (the take of a stone that threatens a mill first),
// turns that block a mill, the two killer turns of the ply and the history of cut-offs. Equal
// root values are chosen among with `seed`. Runs on the calling thread until its limits.
StrongResult SearchStrong(const SearchRoot& root, const StrongSettings& settings,
                          std::uint64_t seed);

}  // namespace tessaro

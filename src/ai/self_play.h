#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/level.h"
#include "rules/draw_rules.h"
#include "rules/move.h"

namespace tessaro {

struct SelfPlaySettings {
  std::array<Level, 2> levels{Level::classic, Level::classic};  // white's and black's
  std::int32_t depth = 4;          // fullDepth of a classic side
  std::array<LevelOptions, 2> levelOptions{};  // of an easy or strong side, white's and black's
  bool drawRules = false;          // the draw rules end the game (and both sides know it)
  std::vector<Move> opening{};     // played before the sides take over; legal moves only
  int maxMoves = 200;              // a game is stopped after this many moves
  float frameTime = 1.0f / 60.0f;  // seconds per simulated frame, greater than 0
};

// One game of the computer against itself.
struct SelfPlayGame {
  std::vector<Move> moves;  // in order of play; a take is a move of its own
  bool over = false;        // the rules ended it with a win
  bool blackWins = false;   // the winner, when over
  DrawReason draw = DrawReason::none;  // how the draw rules ended it; neither: stopped at maxMoves
  int searches = 0;
  double searchSeconds = 0.0;  // wall time spent searching
  std::int64_t nodes = 0;      // ExecuteMove calls of all searches
  std::string failure;         // why the game broke off, when a side offered no legal move
};

// Plays one game from a new board: a fresh opponent per side at its level, both drawing their
// random tables (and an easy or strong side its choices) from a generator seeded with `seed`,
// white first. Each turn goes through the opponent's own
// hand-off (GetNextMove, the background task, PollResponse on a clock of this game's own), with
// the task run at once and frames stepped until the move is announced. The same seed and
// settings give the same game, unless a side's search is limited by time.
SelfPlayGame PlaySelfGame(std::uint32_t seed, const SelfPlaySettings& settings);

// The seed of game `game` of a series started with `seed`.
std::uint32_t GameSeed(std::uint32_t seed, int game);

}  // namespace tessaro

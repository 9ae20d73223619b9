/*
 * Plays a series of games with the same level on both sides and prints totals and search speed.
 * RunSelfplay checks the options, opens the records file if one is asked for, plays the games on
 * several threads, and only then writes the records and the summary. The games share one set of
 * settings and differ by their seed. A failed check in a game changes the exit status but does not
 * hold back the output.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ai/self_play.h"
#include "app/commands.h"
#include "app/game_series.h"
#include "core/command_status.h"
#include "core/quoted.h"
#include "rules/notation.h"

namespace tessaro::app {
namespace {

// Gives the first problem found. Depth and budget are checked whatever the level, even if the
// summary will not mention them.
std::optional<std::string> OptionsProblem(const SelfplayOptions& options) {
  if (options.games < 1) return "--games must be at least 1";
  if (std::string depth = DepthProblem("--depth", options.depth, 1); !depth.empty()) return depth;
  if (std::string budget = BudgetProblem(options.budget); !budget.empty()) return budget;
  if (options.maxMoves < 1) return "--max-moves must be at least 1";
  return std::nullopt;
}

int CannotWriteRecords(const std::string& file) {
  return TellError("cannot write records file " + Quoted(file, kShownPathLength), kBadInput);
}

// Both sides at the level, its limits and the draw rules as asked.
SelfPlaySettings SettingsOf(const SelfplayOptions& options) {
  SelfPlaySettings settings;
  // The name must be known to parse beforehand, because the result is dereferenced unchecked.
  const Level level = *ParseLevel(options.level);
  settings.levels = {level, level};
  settings.depth = options.depth;
  for (LevelOptions& side : settings.levelOptions) {
    side.strongLimits = SearchLimits{.budget = std::chrono::milliseconds(options.budget)};
  }
  settings.drawRules = options.drawRules;
  settings.maxMoves = options.maxMoves;
  return settings;
}

// The space goes before each move but the first, so the line has no trailing blank; a game without
// moves gives an empty line.
std::string RecordLine(const SelfPlayGame& game) {
  std::string line;
  for (const Move& move : game.moves) line += (line.empty() ? "" : " ") + MoveText(move);
  return line;
}

// "at depth 4" for the classic level, "at level strong, 1000 ms a move" and the like for the others.
std::string HowTheyPlay(const SelfplayOptions& options) {
  if (options.level == "classic") return "at depth " + std::to_string(options.depth);
  if (options.level == "easy") return "at level easy";
  // Whatever is neither classic nor easy is described as strong, so a new level needs its own case
  // above.
  return "at level strong, " + std::to_string(options.budget) + " ms a move";
}

void PrintSummary(const SelfplayOptions& options, const std::vector<SelfPlayGame>& games,
                  double wallSeconds, std::size_t threads) {
  int whiteWins = 0, blackWins = 0, draws = 0, stopped = 0, searches = 0;
  double moves = 0.0, searchSeconds = 0.0, nodes = 0.0;
  for (const SelfPlayGame& game : games) {
    // The order matters: a drawn game counts as a draw whatever `over` says, and blackWins is read
    // only for a game that is over and not drawn.
    if (game.draw != DrawReason::none)
      ++draws;
    else if (!game.over)
      ++stopped;
    else if (game.blackWins)
      ++blackWins;
    else
      ++whiteWins;
    moves += static_cast<double>(game.moves.size());
    searches += game.searches;
    // Adds up the search time of all games, which may have run side by side, so the sum can exceed
    // the wall time.
    searchSeconds += game.searchSeconds;
    nodes += static_cast<double>(game.nodes);
  }
  // The mean is in milliseconds: 0.5 s over 200 searches prints 2.50. The speed divides by the
  // summed search time, not the wall time, so 3,000,000 nodes in 1.5 s print 2.00 million. The
  // lower bounds on both divisors avoid a division by zero when nothing was searched.
  std::cout << games.size() << " games " << HowTheyPlay(options) << ", seed " << options.seed
            << ", stopped at " << options.maxMoves << " moves"
            << (options.drawRules ? ", with the draw rules" : "") << "\n"
            << "white wins        " << whiteWins << "\n"
            << "black wins        " << blackWins << "\n"
            << "draws             " << draws << "\n"
            << "stopped           " << stopped << "\n"
            << "mean length       " << Fixed(moves / static_cast<double>(games.size()), 1)
            << " moves\n"
            << "mean search       " << Fixed(1000.0 * searchSeconds / std::max(searches, 1), 2)
            << " ms over " << searches << " searches\n"
            << "nodes per second  " << Fixed(nodes / std::max(searchSeconds, 1e-9) / 1e6, 2)
            << " million on each thread\n"
            << "wall time         " << Fixed(wallSeconds, 1) << " s on " << threads << " threads\n";
}

}  // namespace

int RunSelfplay(const SelfplayOptions& options) {
  if (std::optional<std::string> problem = OptionsProblem(options)) {
    return TellError(*problem, kBadInput);
  }
  std::ofstream records;
  if (!options.records.empty()) {
    // Opened before any game is played, so a bad path is reported at once and not after a long
    // series. An existing file is emptied.
    records.open(options.records, std::ios::trunc);
    if (!records) {
      return CannotWriteRecords(options.records);
    }
  }

  const std::size_t threads = SeriesThreads(0, options.games);
  const SelfPlaySettings settings = SettingsOf(options);
  // A steady clock is not moved by changes to the system time. The measured span covers the games
  // alone, without the writing of records.
  const auto started = std::chrono::steady_clock::now();
  // The games read the same constant settings; the seed is worked out from the game number, not
  // from the thread that plays it.
  const std::vector<SelfPlayGame> games = PlaySeries(
      options.games, threads, [&](int g) { return PlaySelfGame(GameSeed(options.seed, g), settings); });
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  for (const SelfPlayGame& game : games) {
    if (records) records << RecordLine(game) << "\n";
  }
  PrintSummary(options, games, wallSeconds, threads);

  // Every failed game gets a line, numbered from 1, after the summary that already includes it.
  int status = 0;
  for (std::size_t g = 0; g < games.size(); ++g) {
    if (games[g].failure.empty()) continue;
    std::cerr << "check failed: game " << g + 1 << ", " << games[g].failure << "\n";
    status = kFailed;
  }
  if (records && !records.flush()) {
    return CannotWriteRecords(options.records);
  }
  return status;
}

}  // namespace tessaro::app

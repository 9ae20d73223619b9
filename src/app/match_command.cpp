/*
 * Pits two levels against each other in a series of self-play games and reports how the first one
 * did. RunMatch checks the options, gives each game its own seed and settings, and tallies the
 * results from the first level's side. The colours follow the parity of the game number, both when
 * a game is set up and when its winner is counted, so the two places must keep using the same
 * rule. The score goes to standard output as JSON or a table; failed checks follow on standard
 * error and decide the exit status.
 */
#include <array>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ai/level.h"
#include "ai/match_score.h"
#include "ai/self_play.h"
#include "app/commands.h"
#include "app/game_series.h"
#include "core/command_status.h"

namespace tessaro::app {
namespace {

// Every game of a match ends under the draw rules; this only guards against a fault.
constexpr int kMostMoves = 5000;

// Gives the first problem found, or nothing. Zero jobs passes on purpose: the number is handed to
// SeriesThreads together with the count of games.
std::optional<std::string> OptionsProblem(const MatchOptions& options) {
  if (options.games < 1) return "--games must be at least 1";
  if (options.jobs < 0) return "--jobs must not be negative";
  if (std::string budget = BudgetProblem(options.budget); !budget.empty()) return budget;
  return std::nullopt;
}

// Game g: the first level plays white in the even games, black in the odd ones.
bool FirstIsBlack(int game) {
  return game % 2 == 1;
}

// Slot 0 of the levels is white and slot 1 black, so game 1 gets {b, a}. Both level names must be
// known to parse beforehand, because the results are dereferenced unchecked.
SelfPlaySettings GameSettings(const MatchOptions& options, int game) {
  const Level a = *ParseLevel(options.a);
  const Level b = *ParseLevel(options.b);
  SelfPlaySettings settings;
  settings.levels = FirstIsBlack(game) ? std::array{b, a} : std::array{a, b};
  for (LevelOptions& side : settings.levelOptions) {
    side.strongLimits = SearchLimits{.budget = std::chrono::milliseconds(options.budget)};
  }
  settings.drawRules = true;
  settings.maxMoves = kMostMoves;
  return settings;
}

// The first level's score: a game stopped without a result counts as a draw.
MatchScore ScoreOfFirst(const std::vector<SelfPlayGame>& games) {
  MatchScore score;
  for (std::size_t g = 0; g < games.size(); ++g) {
    const SelfPlayGame& game = games[g];
    // This test comes first because blackWins says nothing about a game that has no result.
    if (!game.over) {
      ++score.draws;
    } else if (game.blackWins == FirstIsBlack(static_cast<int>(g))) {
      // Both flags equal means the first level won: in game 1 it is black and blackWins is true,
      // in game 0 it is white and blackWins is false.
      ++score.wins;
    } else {
      ++score.losses;
    }
  }
  return score;
}

// A missing figure becomes a bare JSON null, not a quoted text.
std::string Number(const std::optional<double>& value) {
  return value ? Fixed(*value, 1) : "null";
}

std::string SideJson(const std::string& level, int wins, int draws, int losses) {
  return "{\"level\": \"" + level + "\", \"wins\": " + std::to_string(wins) +
         ", \"draws\": " + std::to_string(draws) + ", \"losses\": " + std::to_string(losses) + "}";
}

// The second level's wins are the first one's losses, so the two counts swap places: 6 wins, 1
// draw and 3 losses for a print as 3, 1 and 6 for b.
void PrintJson(const MatchOptions& options, const MatchScore& score) {
  const EloEstimate elo = EstimateElo(score);
  std::cout << "{\"games\": " << score.Games()
            << ", \"a\": " << SideJson(options.a, score.wins, score.draws, score.losses)
            << ", \"b\": " << SideJson(options.b, score.losses, score.draws, score.wins)
            << ", \"elo\": " << Number(elo.difference) << ", \"margin\": " << Number(elo.margin)
            << "}\n";
}

// A line of the table: the name in ten columns, then each figure right-aligned in eight.
std::string Row(const std::string& name, const std::vector<std::string>& figures) {
  std::string row = name;
  row.resize(10, ' ');
  // The padding is an unsigned subtraction, so a figure may have at most eight characters; "12"
  // gets six spaces before it.
  for (const std::string& figure : figures) row += std::string(8 - figure.size(), ' ') + figure;
  return row + "\n";
}

std::string SideRow(const std::string& level, int wins, int draws, int losses) {
  // A draw is worth half a point: 6 wins, 2 draws and 2 losses give 7 of 10, shown as 70.0%. The
  // divisor needs at least one game, which OptionsProblem demands.
  const double points = (wins + 0.5 * draws) / (wins + draws + losses);
  return Row(level, {std::to_string(wins), std::to_string(draws), std::to_string(losses),
                     Fixed(100.0 * points, 1) + "%"});
}

void PrintTable(const MatchOptions& options, const MatchScore& score) {
  const EloEstimate elo = EstimateElo(score);
  const int games = score.Games();
  std::cout << options.a << " against " << options.b << ": " << games
            << " games, colours alternated, with the draw rules";
  if (options.a == "strong" || options.b == "strong") {
    std::cout << ", strong " << options.budget << " ms a move";
  }
  std::cout << "\n"
            << Row("level", {"wins", "draws", "losses", "points"})
            << SideRow(options.a, score.wins, score.draws, score.losses)
            << SideRow(options.b, score.losses, score.draws, score.wins);
  std::cout << "Elo difference of " << options.a << ": ";
  if (!elo.difference) {
    std::cout << "unbounded (all the points went to one side)\n";
    return;
  }
  // Only a difference of zero or more needs a sign added. The margin is tested on its own, as it
  // can be missing while the difference is known.
  std::cout << (*elo.difference >= 0 ? "+" : "") << Fixed(*elo.difference, 1) << " +- "
            << (elo.margin ? Fixed(*elo.margin, 1) : "unbounded") << " (95%)\n";
}

}  // namespace

int RunMatch(const MatchOptions& options) {
  if (std::optional<std::string> problem = OptionsProblem(options)) {
    return TellError(*problem, kBadInput);
  }
  // The result at index g must belong to game g, because the scoring and the failure report both
  // take the game number from the index.
  const std::vector<SelfPlayGame> games =
      PlaySeries(options.games, SeriesThreads(options.jobs, options.games), [&](int g) {
        return PlaySelfGame(GameSeed(options.seed, g), GameSettings(options, g));
      });
  const MatchScore score = ScoreOfFirst(games);
  if (options.json) {
    PrintJson(options, score);
  } else {
    PrintTable(options, score);
  }
  int status = 0;
  // Runs on after a failure, so that every failed game gets its line, numbered from 1. Such games
  // have already been counted in the printed score.
  for (std::size_t g = 0; g < games.size(); ++g) {
    if (games[g].failure.empty()) continue;
    std::cerr << "check failed: game " << g + 1 << ", " << games[g].failure << "\n";
    status = kFailed;
  }
  return status;
}

}  // namespace tessaro::app

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ai/self_play.h"
#include "app/commands.h"
#include "core/command_status.h"
#include "core/quoted.h"
#include "engine/runtime/worker_pool.h"
#include "rules/notation.h"

namespace tessaro::app {
namespace {

constexpr int kBarWidth = 40;

std::optional<std::string> OptionsProblem(const SelfplayOptions& options) {
  if (options.games < 1) return "--games must be at least 1";
  if (std::string depth = DepthProblem("--depth", options.depth, 1); !depth.empty()) return depth;
  if (options.maxMoves < 1) return "--max-moves must be at least 1";
  return std::nullopt;
}

int CannotWriteRecords(const std::string& file) {
  return TellError("cannot write records file " + Quoted(file, kShownPathLength), kBadInput);
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Counts finished games and, on a terminal, redraws a bar on standard error.
class Progress {
 public:
  explicit Progress(int total) : total_(total), drawn_(isatty(STDERR_FILENO) == 1) {}

  void GameDone() {
    {
      const std::lock_guard lock(mutex_);
      ++done_;
    }
    changed_.notify_one();
  }

  void WaitForAll() {
    std::unique_lock lock(mutex_);
    while (true) {
      Draw(done_);
      if (done_ == total_) break;
      const int seen = done_;
      changed_.wait(lock, [&] { return done_ != seen; });
    }
    if (drawn_) std::cerr << "\n";
  }

 private:
  void Draw(int done) const {
    if (!drawn_) return;
    const int filled = done * kBarWidth / total_;
    std::cerr << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, '.') << "] "
              << done << "/" << total_ << " games" << std::flush;
  }

  const int total_;
  const bool drawn_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int done_ = 0;
};

std::vector<SelfPlayGame> PlayAll(const SelfplayOptions& options, std::size_t threads) {
  const SelfPlaySettings settings{.depth = options.depth, .maxMoves = options.maxMoves};
  std::vector<SelfPlayGame> games(options.games);
  Progress progress(options.games);
  engine::WorkerPool pool(threads);
  for (int g = 0; g < options.games; ++g) {
    pool.QueueTask([&, g] {
      games[g] = PlaySelfGame(GameSeed(options.seed, g), settings);
      progress.GameDone();
    });
  }
  progress.WaitForAll();
  return games;
}

std::string RecordLine(const SelfPlayGame& game) {
  std::string line;
  for (const Move& move : game.moves) line += (line.empty() ? "" : " ") + MoveText(move);
  return line;
}

void PrintSummary(const SelfplayOptions& options, const std::vector<SelfPlayGame>& games,
                  double wallSeconds, std::size_t threads) {
  int whiteWins = 0, blackWins = 0, stopped = 0, searches = 0;
  double moves = 0.0, searchSeconds = 0.0, nodes = 0.0;
  for (const SelfPlayGame& game : games) {
    if (!game.over)
      ++stopped;
    else if (game.blackWins)
      ++blackWins;
    else
      ++whiteWins;
    moves += static_cast<double>(game.moves.size());
    searches += game.searches;
    searchSeconds += game.searchSeconds;
    nodes += static_cast<double>(game.nodes);
  }
  std::cout << games.size() << " games at depth " << options.depth << ", seed " << options.seed
            << ", stopped at " << options.maxMoves << " moves\n"
            << "white wins        " << whiteWins << "\n"
            << "black wins        " << blackWins << "\n"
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
    records.open(options.records, std::ios::trunc);
    if (!records) {
      return CannotWriteRecords(options.records);
    }
  }

  const std::size_t threads =
      std::min<std::size_t>(engine::WorkerPool::DefaultThreadCount(), options.games);
  const auto started = std::chrono::steady_clock::now();
  const std::vector<SelfPlayGame> games = PlayAll(options, threads);
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  for (const SelfPlayGame& game : games) {
    if (records) records << RecordLine(game) << "\n";
  }
  PrintSummary(options, games, wallSeconds, threads);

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

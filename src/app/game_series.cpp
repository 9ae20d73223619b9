/*
 * Plays a series of games on a worker pool while the calling thread waits and draws the progress.
 * Each task stores its game in a slot of its own and then reports to Progress, whose mutex and
 * condition variable wake the waiting thread.
 */
#include "app/game_series.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>

#include "engine/runtime/worker_pool.h"

namespace tessaro::app {
namespace {

constexpr int kBarWidth = 40;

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
      // The lock is held from reading done_ until the wait releases it, so no finished game is
      // missed.
      changed_.wait(lock, [&] { return done_ != seen; });
    }
    if (drawn_) std::cerr << "\n";
  }

 private:
  void Draw(int done) const {
    if (!drawn_) return;
    // Multiplied before dividing, so whole numbers do: 5 of 20 games fill 5 * 40 / 20 = 10 cells.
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

}  // namespace

std::vector<SelfPlayGame> PlaySeries(int count, std::size_t threads,
                                     const std::function<SelfPlayGame(int game)>& play) {
  std::vector<SelfPlayGame> games(count);
  Progress progress(count);
  // Declared after `games` and `progress` so that it is destroyed first: the last task may still
  // be inside GameDone when WaitForAll returns.
  engine::WorkerPool pool(threads);
  for (int g = 0; g < count; ++g) {
    pool.QueueTask([&, g] {
      games[g] = play(g);
      progress.GameDone();
    });
  }
  progress.WaitForAll();
  return games;
}

std::size_t SeriesThreads(int jobs, int games) {
  const std::size_t wanted =
      jobs > 0 ? static_cast<std::size_t>(jobs) : engine::WorkerPool::DefaultThreadCount();
  return std::min<std::size_t>(wanted, static_cast<std::size_t>(std::max(games, 1)));
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace tessaro::app

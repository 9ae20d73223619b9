#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ai/self_play.h"

namespace tessaro::app {

// Plays games 0 to count - 1 with `play` on `threads` threads, each game on a thread of its own,
// and on a terminal redraws a bar of the finished games on standard error as they end.
std::vector<SelfPlayGame> PlaySeries(int count, std::size_t threads,
                                     const std::function<SelfPlayGame(int game)>& play);

// The threads for a series: `jobs`, or one per core when it is 0, never more than the games.
std::size_t SeriesThreads(int jobs, int games);

// A number with a fixed count of decimals.
std::string Fixed(double value, int decimals);

}  // namespace tessaro::app

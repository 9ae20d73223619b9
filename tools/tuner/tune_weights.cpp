// Tunes the strong evaluation's weights by self-play, with SPSA (simultaneous perturbation
// stochastic approximation). Every iteration pushes all weights at once a step up or down at
// random, plays the pushed-up weights against the pushed-down ones in two games (colours
// swapped, a fixed number of positions searched per turn, draw rules on), and moves every weight
// toward the side that scored more, by a step that shrinks as the tuning goes on. The stones of
// the moving stretch stay at 100: they are the unit the others are counted in. Iterations run on
// several threads at once, each reading the weights as they stand. At the end the tuned weights
// play a match against the weights they started from, and are written as the source of
// src/ai/strong_weights.h.
//
//   tune_weights [--iterations I] [--nodes N] [--check C] [--seed S] [--jobs J] [--write FILE]
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ai/self_play.h"
#include "ai/strong_evaluation.h"
#include "ai/strong_weights.h"
#include "rules/mills_field.h"

namespace tessaro::tuner {
namespace {

struct Options {
  int iterations = 20000;  // pairs of games
  int nodes = 5000;        // positions searched per turn
  int check = 1000;        // games of the tuned weights against the starting ones
  int seed = 1;
  int jobs = 8;
  std::string write;  // the weights file to write; none when empty
};

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  if (argc % 2 == 0) return std::nullopt;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const std::string_view text = argv[i + 1];
    if (name == "--write") {
      options.write = text;
      continue;
    }
    int* target = name == "--iterations" ? &options.iterations
                  : name == "--nodes"     ? &options.nodes
                  : name == "--check"     ? &options.check
                  : name == "--seed"      ? &options.seed
                  : name == "--jobs"      ? &options.jobs
                                          : nullptr;
    if (target == nullptr) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *target);
    if (error != std::errc() || end != text.data() + text.size() || *target < 1) return std::nullopt;
  }
  return options;
}

// Runs `play(i)` for i in [0, count) on `jobs` threads.
void InParallel(int count, int jobs, const std::function<void(int)>& play) {
  std::atomic<int> next = 0;
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) {
    threads.emplace_back([&] {
      for (int i = next++; i < count; i = next++) play(i);
    });
  }
  for (std::thread& thread : threads) thread.join();
}

using Flat = std::vector<double>;
constexpr int kWeightCount = kStretchCount * kFeatureCount;
// The moving stretch's stones, which stay as they are.
constexpr int kUnit = static_cast<int>(GameStretch::moving) * kFeatureCount + kStones;

Flat Flatten(const StrongWeights& weights) {
  Flat flat;
  for (const FeatureValues& stretch : weights.stretch) {
    flat.insert(flat.end(), stretch.begin(), stretch.end());
  }
  return flat;
}

StrongWeights Rounded(const Flat& flat) {
  StrongWeights weights;
  for (int w = 0; w < kWeightCount; ++w) {
    weights.stretch[w / kFeatureCount][w % kFeatureCount] =
        static_cast<int>(std::lround(flat[w]));
  }
  return weights;
}

// Four placements at random, so that the games of the tuning do not all follow one line.
std::vector<Move> Opening(std::uint32_t seed) {
  std::uint64_t random = seed;
  MillsField board;
  std::vector<Move> opening;
  for (int ply = 0; ply < 4; ++ply) {
    const std::vector<Move> moves = board.GetAvailableMoves(true);
    random = random * 6364136223846793005ull + 1442695040888963407ull;
    opening.push_back(moves[(random >> 33) % moves.size()]);
    board.DoMove(opening.back(), true);
  }
  return opening;
}

// The points white scores in one game of `white` against `black` from the opening of `seed`:
// 1, 0.5 (a draw) or 0.
double WhitePoints(const StrongWeights& white, const StrongWeights& black, int nodes,
                   std::uint32_t seed) {
  SelfPlaySettings settings;
  settings.opening = Opening(seed);
  settings.levels = {Level::strong, Level::strong};
  settings.maxMoves = 400;
  for (int side = 0; side < 2; ++side) {
    LevelOptions& options = settings.levelOptions[side];
    options.strongLimits = SearchLimits{.nodes = nodes};
    options.strongWeights = side == 0 ? white : black;
  }
  settings.drawRules = true;
  const SelfPlayGame game = PlaySelfGame(seed, settings);
  if (!game.over) return 0.5;
  return game.blackWins ? 0.0 : 1.0;
}

// SPSA's gains: the push of iteration k is c / (k + 1)^0.101 of each weight's own push size, the
// step a / (A + k + 1)^0.602, where a makes the last step kLastStep times the last push squared.
struct Gains {
  static constexpr double kLastStep = 0.004;
  int iterations;

  double Push(int k) const { return 1.0 / std::pow(k + 1.0, 0.101); }
  double Step(int k) const {
    const double settle = 0.1 * iterations;
    const double last = kLastStep * Push(iterations) * Push(iterations);
    return last * std::pow((settle + iterations) / (settle + k + 1.0), 0.602);
  }
};

// How far each weight is pushed: a sixth of its size, and never less than 4.
Flat PushSizes(const Flat& start) {
  Flat sizes(start.size());
  for (std::size_t w = 0; w < start.size(); ++w) {
    sizes[w] = w == kUnit ? 0.0 : std::max(4.0, std::abs(start[w]) / 6.0);
  }
  return sizes;
}

class Tuning {
 public:
  Tuning(const StrongWeights& start, const Options& options)
      : options_(options), weights_(Flatten(start)), sizes_(PushSizes(weights_)) {}

  void Iterate(int k) {
    const Gains gains{options_.iterations};
    std::uint64_t random = GameSeed(static_cast<std::uint32_t>(options_.seed), k);
    Flat up = Current(), down = up, signs(kWeightCount);
    for (int w = 0; w < kWeightCount; ++w) {
      random = random * 6364136223846793005ull + 1442695040888963407ull;
      signs[w] = (random >> 63) != 0 ? 1.0 : -1.0;
      up[w] += gains.Push(k) * sizes_[w] * signs[w];
      down[w] -= gains.Push(k) * sizes_[w] * signs[w];
    }
    const StrongWeights upWeights = Rounded(up), downWeights = Rounded(down);
    const std::uint32_t seed = GameSeed(static_cast<std::uint32_t>(options_.seed) + 1, k);
    const double upPoints = WhitePoints(upWeights, downWeights, options_.nodes, seed) +
                            1.0 - WhitePoints(downWeights, upWeights, options_.nodes, seed);
    // In [-1, 1]: how much more the pushed-up weights scored over the two games.
    const double lead = upPoints - 1.0;
    const std::lock_guard lock(mutex_);
    for (int w = 0; w < kWeightCount; ++w) {
      if (sizes_[w] == 0.0) continue;
      weights_[w] += gains.Step(k) * sizes_[w] * lead / (gains.Push(k) * signs[w]);
    }
    if (++done_ % 1000 == 0) Report();
  }

  StrongWeights Tuned() const { return Rounded(Current()); }

 private:
  Flat Current() const {
    const std::lock_guard lock(mutex_);
    return weights_;
  }

  void Report() const {
    std::cerr << done_ << " iterations:";
    for (int w = 0; w < kWeightCount; ++w) {
      std::cerr << (w % kFeatureCount == 0 ? "\n   " : " ") << std::lround(weights_[w]);
    }
    std::cerr << "\n";
  }

  const Options& options_;
  mutable std::mutex mutex_;
  Flat weights_;
  const Flat sizes_;
  int done_ = 0;
};

// The share of the points `tuned` scores against `start`, colours alternated.
double Check(const StrongWeights& tuned, const StrongWeights& start, const Options& options) {
  std::atomic<int> halfPoints = 0;
  InParallel(options.check, options.jobs, [&](int g) {
    // Each opening is played once with each colour.
    const std::uint32_t seed = GameSeed(static_cast<std::uint32_t>(options.seed) + 2, g / 2);
    const double points = g % 2 == 0 ? WhitePoints(tuned, start, options.nodes, seed)
                                     : 1.0 - WhitePoints(start, tuned, options.nodes, seed);
    halfPoints += static_cast<int>(2 * points);
  });
  return halfPoints / (2.0 * options.check);
}

std::string WeightsSource(const StrongWeights& weights, const Options& options, double share) {
  static constexpr std::array<const char*, kStretchCount> kStretchNames{"placing", "moving",
                                                                         "jumping"};
  std::ostringstream out;
  out << "#pragma once\n\n#include \"ai/strong_evaluation.h\"\n\nnamespace tessaro {\n\n"
      << "// The strong evaluation's weights, per stretch of the game, in Feature order, written by\n"
      << "// tools/tuner/tune_weights --iterations " << options.iterations << " --nodes "
      << options.nodes << " --check " << options.check << " --seed " << options.seed << ".\n"
      << "// Against the weights it started from they scored " << std::lround(share * 1000) / 10.0
      << "% of the points over " << options.check << " games.\n"
      << "// clang-format off\ninline constexpr StrongWeights kTunedWeights{{{\n    //";
  for (std::string_view name : kFeatureNames) out << " " << name;
  out << "\n";
  for (int s = 0; s < kStretchCount; ++s) {
    out << "    {{";
    for (int i = 0; i < kFeatureCount; ++i) out << (i ? ", " : "") << weights.stretch[s][i];
    out << "}},  // " << kStretchNames[s] << "\n";
  }
  out << "}}};\n// clang-format on\n\n}  // namespace tessaro\n";
  return out.str();
}

int Run(const Options& options) {
  Tuning tuning(kTunedWeights, options);
  InParallel(options.iterations, options.jobs, [&](int k) { tuning.Iterate(k); });
  const StrongWeights tuned = tuning.Tuned();
  const double share = Check(tuned, kTunedWeights, options);
  std::cerr << "tuned weights score " << share * 100 << "% against the starting ones\n";
  const std::string source = WeightsSource(tuned, options, share);
  if (options.write.empty()) {
    std::cout << source;
    return 0;
  }
  std::ofstream file(options.write, std::ios::trunc);
  file << source;
  if (!file.flush()) {
    std::cerr << "error: cannot write " << options.write << "\n";
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace tessaro::tuner

int main(int argc, char** argv) {
  const std::optional<tessaro::tuner::Options> options = tessaro::tuner::Parse(argc, argv);
  if (!options) {
    std::cerr << "usage: tune_weights [--iterations I] [--nodes N] [--check C] [--seed S] "
                 "[--jobs J] [--write FILE]\n";
    return 2;
  }
  return tessaro::tuner::Run(*options);
}

#include "ai/level.h"

namespace tessaro {
namespace {

constexpr std::array<std::string_view, kLevels.size()> kNames{"easy", "classic", "strong"};

// A beginner counts stones and nothing else: it sees the mills it can close and the ones it must
// block (when it does not overlook them), and places and slides at random otherwise; nor does it
// steer for a repetition when it is behind.
constexpr StrongWeights kBeginnerWeights = [] {
  StrongWeights weights;
  for (FeatureValues& stretch : weights.stretch) stretch[kStones] = 100;
  return weights;
}();

}  // namespace

std::string_view LevelName(Level level) {
  return kNames[static_cast<std::size_t>(level)];
}

std::optional<Level> ParseLevel(std::string_view name) {
  for (Level level : kLevels) {
    if (LevelName(level) == name) return level;
  }
  return std::nullopt;
}

Level NextLevel(Level level) {
  return kLevels[(static_cast<std::size_t>(level) + 1) % kLevels.size()];
}

StrongSettings SettingsFor(Level level, const LevelOptions& options,
                           engine::RandomSource& random) {
  StrongSettings settings;
  settings.drawRules = options.drawRules;
  if (level != Level::easy) {
    settings.limits = options.strongLimits;
    settings.weights = options.strongWeights;
    settings.installedEndgames = options.endgameTables;
    return settings;
  }
  settings.overlookMills = random.Value() < kEasyOverlooksMills;
  settings.limits = SearchLimits{.depth = random.Value() < kEasyOverlooksBlocks ? 1 : 2};
  settings.weights = kBeginnerWeights;
  settings.repetitionsDraw = false;
  settings.tableSizeLog2 = 12;
  return settings;
}

LevelThought ThinkAtLevel(const MillsField& board, const SearchRoot& root,
                          StrongSettings settings, std::uint64_t seed) {
  if (settings.installedEndgames) settings.endgames = InstalledTables();
  LevelThought thought{Move(), SearchStrong(root, settings, seed)};
  if (thought.result.move) thought.move = FirstRulesMove(board, thought.result.move);
  return thought;
}

std::uint64_t DrawSeed(engine::RandomSource& random) {
  std::uint64_t seed = 0;
  for (int i = 0; i < 3; ++i) {
    seed = seed << 22 ^ static_cast<std::uint64_t>(random.Value() * float(1 << 22));
  }
  return seed;
}

}  // namespace tessaro

#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ai/strong_search.h"
#include "engine/runtime/random_source.h"
#include "rules/mills_field.h"
#include "rules/move.h"

namespace tessaro {

// How well the computer plays a side. `classic` is the fixed four-ply search of search.h, the
// default; `easy` and `strong` use the strong search (strong_search.h): `easy` only two turns
// deep and with a beginner's blind spots, `strong` as deep as its time allows.
enum class Level : std::uint8_t { easy, classic, strong };
inline constexpr std::array<Level, 3> kLevels{Level::easy, Level::classic, Level::strong};

// "easy", "classic" or "strong".
std::string_view LevelName(Level level);
std::optional<Level> ParseLevel(std::string_view name);
// The level after this one, back to easy after strong: what a switch that cycles shows next.
Level NextLevel(Level level);

// What the easy and strong levels are told beside the position: the strong level's limits (a
// second of wall time by default), weights and whether it reads the installed endgame tables, and
// whether the draw rules hold.
struct LevelOptions {
  SearchLimits strongLimits{.budget = std::chrono::milliseconds(1000)};
  StrongWeights strongWeights = kTunedWeights;
  bool endgameTables = true;
  bool drawRules = false;
};

// How often the easy level overlooks a mill it could close, and a mill the opponent could close
// next (it then looks only at its own turn).
inline constexpr float kEasyOverlooksMills = 0.3f;
inline constexpr float kEasyOverlooksBlocks = 0.4f;

// The strong search's settings for one request of the easy or strong level; the easy level's
// blind spots for it are drawn from `random`.
StrongSettings SettingsFor(Level level, const LevelOptions& options,
                           engine::RandomSource& random);

// One search of the easy or strong level for the side to move of `board` (a copy of the game's
// board will do, since only its bank slots are read): the strong search's result and the rules
// move that starts the chosen turn, the move from (-1, -1) to (-1, -1) when there is none.
struct LevelThought {
  Move move;
  StrongResult result;
};
LevelThought ThinkAtLevel(const MillsField& board, const SearchRoot& root,
                          StrongSettings settings, std::uint64_t seed);

// A seed of 64 bits drawn from a source of floats.
std::uint64_t DrawSeed(engine::RandomSource& random);

}  // namespace tessaro

/*
 * Picks a move for the position a record leads to and prints it with its score, node count and
 * time. RunThink checks the options, loads the record and then takes one of two paths: Think with
 * Print for the classic level, ThinkAtLevel with PrintAtLevel for the others. Both paths hand
 * their result over as a Thought, and both draw their randomness from the options, by seed or by
 * given bits.
 */
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/ai_response_queue.h"
#include "ai/fixed_bits.h"
#include "ai/level.h"
#include "ai/random_bools.h"
#include "ai/search.h"
#include "ai/search_root.h"
#include "app/commands.h"
#include "app/move_json.h"
#include "app/record_source.h"
#include "core/command_status.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "rules/mills_field.h"
#include "rules/notation.h"

namespace tessaro::app {
namespace {

// Each path fills its own part: Think leaves depth at 0 and ThinkAtLevel leaves counter at 0, and
// the matching printer shows just the one that was filled.
struct Thought {
  Move move;
  int score = 0;
  std::int64_t nodes = 0;
  int counter = 0;  // the classic level's random position after the search
  int depth = 0;    // the deepest iteration of the easy and strong levels
  double ms = 0.0;
};

// The problem with the options, or nothing when they are fine.
std::optional<std::string> OptionsProblem(const ThinkOptions& options) {
  // Depth and budget are checked whatever the level, though depth is read only by Think and budget
  // only by ThinkAtLevel.
  if (std::string depth = DepthProblem("--depth", options.depth, 1); !depth.empty()) return depth;
  if (std::string budget = BudgetProblem(options.budget); !budget.empty()) return budget;
  // A counter of 0 counts as not given, so it passes with any level, while a counter of 5 with the
  // easy level is refused.
  if (options.level != "classic" && (options.bits || options.counter != 0)) {
    return "--bits and --counter belong to the classic level, not " + options.level;
  }
  if (options.counter < 0 || options.counter >= RandomBools::randomBoolsLength) {
    return "--counter must be from 0 to " + std::to_string(RandomBools::randomBoolsLength - 1);
  }
  if (!options.bits) return std::nullopt;
  // The characters are checked before the length, so a text wrong in both ways is reported for its
  // characters.
  if (!FixedBits::Parse(*options.bits)) return "--bits may hold only the characters 0 and 1";
  if (options.bits->size() != static_cast<std::size_t>(RandomBools::randomBoolsLength)) {
    return "--bits must be exactly " + std::to_string(RandomBools::randomBoolsLength) +
           " characters long, not " + std::to_string(options.bits->size());
  }
  return std::nullopt;
}

// The table as the opponent's constructor draws it: from the given bits, or from the shared
// generator seeded with the seed.
std::shared_ptr<RandomBools> RandomTable(const ThinkOptions& options) {
  std::shared_ptr<RandomBools> table;
  if (options.bits) {
    // The dereference relies on OptionsProblem having parsed the same text successfully before.
    FixedBits bits(*FixedBits::Parse(*options.bits));
    table = std::make_shared<RandomBools>(bits);
  } else {
    // Seeding must come directly before the table is drawn: the shared generator keeps its state,
    // and an earlier draw would give another table for the same seed.
    engine::Random::Shared().Seed(options.seed);
    table = std::make_shared<RandomBools>(engine::Random::Shared());
  }
  // Set once the constructor is done, so the search starts reading the table from the chosen
  // position.
  table->randomBoolCounter = options.counter;
  return table;
}

Thought Think(const MillsField& position, const ThinkOptions& options) {
  std::shared_ptr<RandomBools> table = RandomTable(options);
  Search search(MakeSearchBoard(position), options.depth, Weights{}, table, engine::Log::Shared());
  AiResponseQueue queue;
  // The clock starts once the table and the search exist, so the time is that of the search alone.
  const auto started = std::chrono::steady_clock::now();
  Thought thought;
  thought.score = search.MiniMaxStarter(position.blacksTurn, options.depth, -kSearchWindow,
                                        kSearchWindow, 1, queue);
  thought.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  // MiniMaxStarter returns just the score; the chosen move arrives through the queue it was given.
  thought.move = queue.TryDequeue()->move;
  thought.nodes = search.Nodes();
  // The search was given this same table by shared pointer, so the counter now shows where its
  // reading stopped.
  thought.counter = table->randomBoolCounter;
  return thought;
}

// The easy or strong level's choice, from the game the record played.
Thought ThinkAtLevel(const MillsField& position, Level level, const ThinkOptions& options) {
  // One local generator serves SettingsFor first and DrawSeed afterwards; that order is part of
  // what a seed reproduces, and the shared generator is left untouched.
  engine::Random random(options.seed);
  LevelOptions levelOptions;
  levelOptions.strongLimits = SearchLimits{.budget = std::chrono::milliseconds(options.budget)};
  const StrongSettings settings = SettingsFor(level, levelOptions, random);
  const auto started = std::chrono::steady_clock::now();
  // The qualifier names the function of the enclosing namespace that does the search, not this one
  // of the same name.
  const LevelThought thought =
      tessaro::ThinkAtLevel(position, RootOf(position), settings, DrawSeed(random));
  Thought result;
  result.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  result.move = thought.move;
  result.score = thought.result.score;
  result.nodes = thought.result.nodes;
  result.depth = thought.result.depth;
  return result;
}

// One decimal, rounded: 12.36 becomes "12.4". The text goes into the JSON without quotes, as a
// number.
std::string Milliseconds(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", ms);
  return text;
}

// The easy and strong levels tell the depth they reached where classic tells its random position.
void PrintAtLevel(const Thought& thought, bool json) {
  if (json) {
    std::cout << "{\"move\":" << MoveJson(thought.move) << ",\"score\":" << thought.score
              << ",\"nodes\":" << thought.nodes << ",\"depth\":" << thought.depth
              << ",\"ms\":" << Milliseconds(thought.ms) << "}\n";
    return;
  }
  std::cout << MoveText(thought.move) << "  score " << thought.score << ", " << thought.nodes
            << " nodes, depth " << thought.depth << ", " << Milliseconds(thought.ms) << " ms\n";
}

void Print(const Thought& thought, bool json) {
  if (json) {
    std::cout << "{\"move\":" << MoveJson(thought.move) << ",\"score\":" << thought.score
              << ",\"nodes\":" << thought.nodes << ",\"counter\":" << thought.counter
              << ",\"ms\":" << Milliseconds(thought.ms) << "}\n";
    return;
  }
  std::cout << MoveText(thought.move) << "  score " << thought.score << ", " << thought.nodes
            << " nodes, random counter " << thought.counter << ", " << Milliseconds(thought.ms)
            << " ms\n";
}

}  // namespace

int RunThink(const ThinkOptions& options) {
  if (std::optional<std::string> problem = OptionsProblem(options)) {
    return TellError(*problem, kBadInput);
  }
  MillsField position;
  if (!LoadRecord(options.record, position)) return kBadInput;
  // A finished game leaves no move to look for, so it is refused before either search starts.
  if (position.currState == MillsState::gameover) return TellError("game is over", kBadInput);
  const Level level = *ParseLevel(options.level);
  if (level == Level::classic) {
    Print(Think(position, options), options.json);
    return 0;
  }
  PrintAtLevel(ThinkAtLevel(position, level, options), options.json);
  return 0;
}

}  // namespace tessaro::app

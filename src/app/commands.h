#pragma once

// The subcommands of `tessaro`. main.cpp parses the command line into these option records and
// calls the matching Run function, which returns the process exit status:
// 0 success, 1 a check that failed, 2 bad input (one line on stderr).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::app {

class SceneSession;

// The deepest search (think, selfplay) or count (perft) the commands take. A search of depth 10
// already runs for minutes; the bound keeps the recursion of a mistyped depth off the stack's end.
inline constexpr int kDeepest = 20;

// What is wrong with a depth of `least` to kDeepest given as `option`, or an empty text:
// "--depth must be from 1 to 20, not 100000".
inline std::string DepthProblem(std::string_view option, int depth, int least) {
  if (depth >= least && depth <= kDeepest) return {};
  return std::string(option) + " must be from " + std::to_string(least) + " to " +
         std::to_string(kDeepest) + ", not " + std::to_string(depth);
}

// Where a game record comes from: the tokens on the command line, or a file of tokens separated
// by white space ("-" reads standard input).
struct RecordSource {
  std::vector<std::string> moves;
  std::string file;
};

// The position after a record, with its legal moves in engine order.
struct MovesOptions {
  bool full = false;  // every bank slot as a source or target, as a person may play
  bool json = false;
  RecordSource record;
};
int RunMoves(const MovesOptions& options);

// The number of move sequences of a length from the position after a record.
struct PerftOptions {
  int depth = 0;
  bool divide = false;  // the count under each first move
  RecordSource record;
};
int RunPerft(const PerftOptions& options);

// A short game replayed on the terminal.
int RunSampleGame();

// The strong level's time for a move, in milliseconds, and the most a command takes.
inline constexpr int kStrongBudget = 1000;
inline constexpr int kLongestBudget = 60000;

// What is wrong with a --budget, or an empty text.
inline std::string BudgetProblem(int budget) {
  if (budget >= 1 && budget <= kLongestBudget) return {};
  return "--budget must be from 1 to " + std::to_string(kLongestBudget) + " milliseconds, not " +
         std::to_string(budget);
}

// The computer's choice for the position after a record: one search on the calling thread. The
// classic level searches `depth` plies with the random table; easy and strong search the game
// (their variety seeded with `seed`), strong for `budget` milliseconds.
struct ThinkOptions {
  std::string level = "classic";
  int budget = kStrongBudget;
  int depth = 4;
  std::optional<std::string> bits;  // the random table, 107 characters 0 or 1
  int counter = 0;                  // the random position the search starts from
  std::uint32_t seed = 0;           // seeds the shared generator when no bits are given
  bool json = false;
  RecordSource record;
};
int RunThink(const ThinkOptions& options);

// Games of the computer against itself, in parallel, with a summary.
struct SelfplayOptions {
  int games = 10;
  std::uint32_t seed = 0;
  std::string level = "classic";
  int depth = 4;  // of the classic level
  int budget = kStrongBudget;
  bool drawRules = false;
  int maxMoves = 200;
  std::string records;  // a file for one record per line; none when empty
};
int RunSelfplay(const SelfplayOptions& options);

// A match of two levels: games on all cores with the colours alternated and the draw rules on,
// with the first level's wins, draws and losses and the Elo difference they mean.
struct MatchOptions {
  std::string a;
  std::string b;
  int games = 100;
  int jobs = 0;  // 0: one per core
  int budget = kStrongBudget;
  std::uint32_t seed = 0;
  bool json = false;
};
int RunMatch(const MatchOptions& options);

// The endgame tables built into the user's data folder (ai/endgame_tables.h).
struct TablesOptions {
  int jobs = 0;  // 0: one per core
};
int RunTablesBuild(const TablesOptions& options);

// Who plays each side of the board scene and at which level, and whether the draw rules hold, as
// the command line gives them; the scene's own choice where it says nothing.
struct MatchChoices {
  std::string white;  // "person" or "computer"
  std::string black;
  std::string whiteLevel;  // "easy", "classic" or "strong"
  std::string blackLevel;
  bool drawRules = false;
};

// A scene run without a window for a number of frames of a fixed length, so that every run is
// the same.
// In a scene with a match, the moves are told as they are played and the record and the result
// at the end; a script (script/script.h) then plays the match instead of a count of frames.
struct HeadlessOptions {
  std::string scene;
  int frames = 600;
  float dt = 1.0f / 60.0f;
  std::string scenes;  // the scenes folder; see ScenesFolder (session/data_folder.h)
  MatchChoices sides;
  std::string script;      // a script file; none when empty
  std::uint32_t seed = 0;  // mixed into the match's seeding (session/sides.h)
};
int RunHeadless(const HeadlessOptions& options);

// A scene in a window of the desktop (or of SDL's offscreen driver where there is no display).
// With --frames or --screenshot the frames have a fixed length and the run ends after them.
struct WindowOptions {
  std::string scene = "MainMenu";
  std::string scenes;      // the scenes folder; see ScenesFolder (session/data_folder.h)
  std::string screenshot;  // a PNG of the last frame is written here; none when empty
  int frames = 0;          // 0: until the window is closed (one frame for a screenshot)
  float dt = 1.0f / 60.0f;
  int width = 1280;
  int height = 720;
  // The launch's seed (session/sides.h); when not chosen, 0 for counted frames and one from the
  // system's entropy otherwise.
  std::optional<std::uint32_t> seed;
};
int RunWindow(const WindowOptions& options);
// RunWindow, where `prepare` may add setup and frame steps to the session (after the window's own)
// before the scene is loaded.
int RunInWindow(const WindowOptions& options, const std::function<void(SceneSession&)>& prepare);

// The design step of a scene file: read without beginning, every component's settings check
// (OnValidate) run, what changed told; with `write` the file is saved as the checks left it.
struct DesignOptions {
  std::string scene;
  std::string scenes;  // the scenes folder; TESSARO_SCENES or the project's scenes/ when empty
  bool write = false;
};
int RunDesign(const DesignOptions& options);

// The board scene in the window, each side played by a person or the computer; the moves are told
// on standard output as they are played. Where there is no display at all (and no screenshot is
// asked for) the match plays headless, the computer taking any person's side.
struct PlayOptions {
  MatchChoices sides;
  std::string scenes;      // the scenes folder; see ScenesFolder (session/data_folder.h)
  std::string screenshot;  // a PNG of the last frame is written here; none when empty
  int frames = 0;          // 0: until the window is closed (one frame for a screenshot)
  float dt = 1.0f / 60.0f;
  // As for the window; played headless, 0 when not chosen.
  std::optional<std::uint32_t> seed;
};
int RunPlay(const PlayOptions& options);

// The reminders the game left with the user's service manager (engine/notify/
// desktop_notifications.h): listed, or with `cancel` stopped, through systemctl --user.
struct RemindersOptions {
  bool cancel = false;
};
int RunReminders(const RemindersOptions& options);

// What plain `tessaro` opens: the menu scene once the scenes folder has one, the board scene
// until then (and as RunPlay does where there is no display), with the seed as for the window.
int RunStart(std::optional<std::uint32_t> seed);

}  // namespace tessaro::app

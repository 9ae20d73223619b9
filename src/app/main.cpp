/*
 * Declares the command line with CLI11 and hands each command to its Run function. The Add
 * functions bind options to records owned by main, so parsing writes straight into them; the
 * command's callback then calls the Run function and stores its result in the one `status` that
 * main returns. The records and `status` must therefore outlive the parse. Without a command, main
 * calls RunStart itself. Arguments that do not parse end in one error line and kBadInput.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "core/command_status.h"
#include "core/quoted.h"

namespace {

// Whole numbers are written in decimal digits, a leading '-' for a negative one; on its own CLI11
// would read "0x10" as 16, "010" as 8 and an empty argument as 0.
CLI::Validator DecimalNumber() {
  // The function may rewrite the text it is given; it returns the error message, or an empty text
  // when the number is accepted.
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::size_t sign = text.starts_with('-') ? 1 : 0;
        // Nothing after the sign means an empty argument or a lone "-". The search starts behind
        // the sign, so "--5", "+5" and "1.5" are refused as well. Only the form is checked:
        // whether the value fits the option's type is left to the conversion that follows.
        if (text.size() == sign ||
            text.find_first_not_of("0123456789", sign) != std::string::npos) {
          return "expected a whole number in decimal digits, not " + tessaro::Quoted(text);
        }
        // The first digit to keep. For zeros alone the search finds nothing and the minimum falls
        // back to the last character, so "000" becomes "0". In "-007" the sign is 1 and the first
        // other digit is at 3, so two characters are erased from index 1 and "-7" is left.
        const std::size_t first = std::min(text.find_first_not_of('0', sign), text.size() - 1);
        text.erase(sign, first - sign);  // leading zeros, which would make it octal
        return {};
      },
      "");
}

// An option holding a whole number, shown with its default.
template <class T>
CLI::Option* AddNumberOption(CLI::App& command, const std::string& name, T& value,
                             const std::string& description) {
  // DecimalNumber is added with transform rather than check because it changes the text, and the
  // number must be converted from the changed one.
  return command.add_option(name, value, description)
      ->capture_default_str()
      ->transform(DecimalNumber());
}

// Used for the level options and for both sides of `match`. A name that is not in this list is
// refused while parsing, before a Run function sees it.
const std::vector<std::string> kLevelNames{"easy", "classic", "strong"};

// --level: how well the computer plays.
CLI::Option* AddLevelOption(CLI::App& command, const std::string& name, std::string& level,
                            const std::string& description) {
  // No default is shown here, because for --white-level and --black-level an empty text means that
  // the scene chooses. Callers whose level has a real default add capture_default_str themselves.
  return command.add_option(name, level, description + ": easy, classic or strong")
      ->check(CLI::IsMember(kLevelNames));
}

// --budget: the strong level's time for a move.
void AddBudgetOption(CLI::App& command, int& budget) {
  AddNumberOption(command, "--budget", budget,
                  "the strong level's time for a move, in milliseconds");
}

void AddRecordOptions(CLI::App& command, tessaro::app::RecordSource& record) {
  // Takes any number of bare arguments. CLI11 fills positionals in the order they were added, so a
  // command with a positional of its own must add it before calling AddRecordOptions.
  command.add_option("moves", record.moves,
                     "the record: d6 places, d6-d5 slides or jumps, xd5 takes");
  command.add_option("--file", record.file, "read the record from a file ('-' for standard input)");
}

void AddMovesCommand(CLI::App& app, tessaro::app::MovesOptions& options, int& status) {
  CLI::App* moves = app.add_subcommand("moves", "the position after a record and its legal moves");
  moves->add_flag("--full", options.full, "list every bank slot, as a person may play");
  moves->add_flag("--json", options.json, "one JSON object on stdout");
  AddRecordOptions(*moves, options.record);
  // Runs inside app.parse, once the arguments have been read. `options` and `status` refer to
  // main's variables and are still there by then; the local pointer `moves` is not, so the
  // callback must not use it. The same holds for the other commands' callbacks.
  moves->callback([&] { status = tessaro::app::RunMoves(options); });
}

void AddPerftCommand(CLI::App& app, tessaro::app::PerftOptions& options, int& status) {
  CLI::App* perft = app.add_subcommand("perft", "count the move sequences of a length");
  // Added before the record so that it takes the first bare argument: `perft 3 d6 f4` reads the
  // depth 3 and the moves d6 and f4.
  perft->add_option("depth", options.depth, "the length of the sequences")
      ->required()
      ->transform(DecimalNumber());
  perft->add_flag("--divide", options.divide, "the count under each first move");
  AddRecordOptions(*perft, options.record);
  perft->callback([&] { status = tessaro::app::RunPerft(options); });
}

void AddThinkCommand(CLI::App& app, tessaro::app::ThinkOptions& options, int& status) {
  CLI::App* think =
      app.add_subcommand("think", "the computer's choice for the position after a record");
  AddLevelOption(*think, "--level", options.level, "how well the computer plays")
      ->capture_default_str();
  AddBudgetOption(*think, options.budget);
  AddNumberOption(*think, "--depth", options.depth, "the classic level's search depth in plies");
  // Kept so that --seed can exclude it below: with the table given there is nothing to seed, and
  // giving both is a parse error.
  CLI::Option* bits =
      think->add_option("--bits", options.bits, "the random table: 107 characters 0 or 1");
  AddNumberOption(*think, "--counter", options.counter,
                  "the random position to start from (0-106)");
  AddNumberOption(*think, "--seed", options.seed, "seeds the random table when --bits is not given")
      ->excludes(bits);
  think->add_flag("--json", options.json, "one JSON object on stdout");
  AddRecordOptions(*think, options.record);
  think->callback([&] { status = tessaro::app::RunThink(options); });
}

void AddSelfplayCommand(CLI::App& app, tessaro::app::SelfplayOptions& options, int& status) {
  CLI::App* selfplay =
      app.add_subcommand("selfplay", "games of the computer against itself, with a summary");
  AddNumberOption(*selfplay, "--games", options.games, "the number of games");
  AddNumberOption(*selfplay, "--seed", options.seed, "the seed of the series");
  AddLevelOption(*selfplay, "--level", options.level, "how well the computer plays")
      ->capture_default_str();
  AddNumberOption(*selfplay, "--depth", options.depth, "the classic level's search depth");
  AddBudgetOption(*selfplay, options.budget);
  selfplay->add_flag("--draw-rules", options.drawRules,
                     "draws by threefold repetition and by 50 turns without a take");
  AddNumberOption(*selfplay, "--max-moves", options.maxMoves,
                  "a game is stopped after this many moves");
  selfplay->add_option("--records", options.records, "write one record per line to this file");
  selfplay->callback([&] { status = tessaro::app::RunSelfplay(options); });
}

void AddMatchCommand(CLI::App& app, tessaro::app::MatchOptions& options, int& status) {
  // Has no --depth and no --draw-rules, unlike `selfplay`: the draw rules are on in every match,
  // and MatchOptions has no field for a depth.
  CLI::App* match = app.add_subcommand(
      "match", "a match of two levels, colours alternated, with the draw rules");
  // The two levels are told apart by their order alone: `match strong classic` makes `a` strong
  // and `b` classic.
  match->add_option("a", options.a, "the first level: easy, classic or strong")
      ->required()
      ->check(CLI::IsMember(kLevelNames));
  match->add_option("b", options.b, "the second level")
      ->required()
      ->check(CLI::IsMember(kLevelNames));
  AddNumberOption(*match, "--games", options.games, "the number of games");
  AddNumberOption(*match, "--jobs", options.jobs, "games played at once (0: one per core)");
  AddBudgetOption(*match, options.budget);
  AddNumberOption(*match, "--seed", options.seed, "the seed of the series");
  match->add_flag("--json", options.json, "one JSON object on stdout");
  match->callback([&] { status = tessaro::app::RunMatch(options); });
}

void AddTablesCommand(CLI::App& app, tessaro::app::TablesOptions& options, int& status) {
  CLI::App* tables = app.add_subcommand("tables", "the endgame tables of the strong level");
  // `tables` has no callback of its own, so on its own it would do nothing; requiring a subcommand
  // makes that a parse error.
  tables->require_subcommand(1);
  CLI::App* build = tables->add_subcommand(
      "build", "work out every position of at most four stones a side, into the data folder");
  AddNumberOption(*build, "--jobs", options.jobs, "threads (0: one per core)");
  build->callback([&] { status = tessaro::app::RunTablesBuild(options); });
}

// --white, --black, their levels and --draw-rules: the match of the board scene.
void AddSideOptions(CLI::App& command, tessaro::app::MatchChoices& sides) {
  // The words must match exactly, so "Computer" is refused. A side left out keeps its empty text,
  // which the check never sees.
  const auto players = CLI::IsMember({"person", "computer"});
  command.add_option("--white", sides.white, "who plays white: person or computer")
      ->check(players);
  command.add_option("--black", sides.black, "who plays black: person or computer")
      ->check(players);
  AddLevelOption(command, "--white-level", sides.whiteLevel, "how well the computer plays white");
  AddLevelOption(command, "--black-level", sides.blackLevel, "how well the computer plays black");
  command.add_flag("--draw-rules", sides.drawRules,
                   "draws by threefold repetition and by 50 turns without a take");
}

// --scenes: the folder the scenes are read from.
void AddScenesOption(CLI::App& command, std::string& scenes) {
  // The default is only described here. Without the option the text stays empty, and the folder is
  // looked up when the command runs, in `headless` and `design` by ChosenScenesFolder.
  command.add_option("--scenes", scenes,
                     "the scenes folder (default: $TESSARO_SCENES, else ../share/tessaro/scenes "
                     "from the program's folder)");
}

// --seed of a window launch: the match's own seed, drawn anew each launch unless chosen.
CLI::Option* AddLaunchSeedOption(CLI::App& command, std::optional<std::uint32_t>& seed) {
  // Not made with AddNumberOption, since there is no default value to show: the optional stays
  // empty when no seed is given, which lets the command tell a chosen 0 from no choice.
  return command
      .add_option("--seed", seed,
                  "the match's seed (default: new each window launch; 0 headless or for "
                  "counted frames)")
      ->transform(DecimalNumber());
}

// --screenshot, --frames and --dt: a run of counted frames, pictured at its end.
void AddFrameOptions(CLI::App& command, std::string& screenshot, int& frames, float& dt) {
  command.add_option("--screenshot", screenshot,
                     "write the last frame to this PNG file (one frame unless --frames is given)");
  AddNumberOption(command, "--frames", frames, "draw this many frames of --dt seconds, then stop");
  // A fraction of a second, so DecimalNumber, which refuses a decimal point, is not applied.
  command.add_option("--dt", dt, "the length of every counted frame, in seconds")
      ->capture_default_str();
}

void AddHeadlessCommand(CLI::App& app, tessaro::app::HeadlessOptions& options, int& status) {
  CLI::App* headless = app.add_subcommand("headless", "run a scene without a window");
  headless->add_option("--scene", options.scene, "the scene's name, e.g. Tessaro")->required();
  // Kept for --script, which excludes it below.
  CLI::Option* frames =
      AddNumberOption(*headless, "--frames", options.frames, "the number of frames to run");
  headless->add_option("--dt", options.dt, "the length of every frame, in seconds")
      ->capture_default_str();
  AddScenesOption(*headless, options.scenes);
  AddSideOptions(*headless, options.sides);
  // The script decides how long the run lasts, so a count of frames beside it is refused. The
  // default count does not clash with it, as only options given on the command line exclude each
  // other.
  headless->add_option("--script", options.script, "play the match by the actions in this file")
      ->excludes(frames);
  // A plain number with the default 0, where the window's seed is optional: headless runs repeat
  // themselves unless another seed is chosen.
  AddNumberOption(*headless, "--seed", options.seed, "the match's seed");
  headless->callback([&] { status = tessaro::app::RunHeadless(options); });
}

void AddWindowCommand(CLI::App& app, tessaro::app::WindowOptions& options, int& status) {
  CLI::App* window = app.add_subcommand("window", "open a scene in a window");
  window->add_option("--scene", options.scene, "the scene's name")->capture_default_str();
  AddScenesOption(*window, options.scenes);
  AddFrameOptions(*window, options.screenshot, options.frames, options.dt);
  AddNumberOption(*window, "--width", options.width, "the window's width");
  AddNumberOption(*window, "--height", options.height, "the window's height");
  AddLaunchSeedOption(*window, options.seed);
  window->callback([&] { status = tessaro::app::RunWindow(options); });
}

void AddDesignCommand(CLI::App& app, tessaro::app::DesignOptions& options, int& status) {
  CLI::App* design = app.add_subcommand(
      "design", "run the settings checks of a scene's components, as after editing it");
  design->add_option("--scene", options.scene, "the scene's name, e.g. MainMenu")->required();
  AddScenesOption(*design, options.scenes);
  design->add_flag("--write", options.write,
                   "save the scene file as the checks left it (its comments are not kept)");
  design->callback([&] { status = tessaro::app::RunDesign(options); });
}

void AddPlayCommand(CLI::App& app, tessaro::app::PlayOptions& options, int& status) {
  // Offers no --scene, unlike `window`: PlayOptions has no field for one.
  CLI::App* play = app.add_subcommand("play", "play Nine Men's Morris in a window");
  AddSideOptions(*play, options.sides);
  AddScenesOption(*play, options.scenes);
  AddFrameOptions(*play, options.screenshot, options.frames, options.dt);
  AddLaunchSeedOption(*play, options.seed);
  play->callback([&] { status = tessaro::app::RunPlay(options); });
}

void AddRemindersCommand(CLI::App& app, tessaro::app::RemindersOptions& options, int& status) {
  CLI::App* reminders =
      app.add_subcommand("reminders", "list the reminders the game left on this desktop");
  reminders->add_flag("--cancel", options.cancel, "cancel them all");
  reminders->callback([&] { status = tessaro::app::RunReminders(options); });
}

void AddSampleCommand(CLI::App& app, int& status) {
  // There are no options to bind, so the callback needs nothing but `status`.
  app.add_subcommand("sample", "replay a short game on the terminal")->callback([&] {
    status = tessaro::app::RunSampleGame();
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Tessaro: Nine Men's Morris in a 3D scene", "tessaro"};
  // At most one command. None is allowed too, and then the parse succeeds without running a
  // callback.
  app.require_subcommand(0, 1);
  int status = 0;
  tessaro::app::MovesOptions movesOptions;
  AddMovesCommand(app, movesOptions, status);
  tessaro::app::PerftOptions perftOptions;
  AddPerftCommand(app, perftOptions, status);
  tessaro::app::ThinkOptions thinkOptions;
  AddThinkCommand(app, thinkOptions, status);
  tessaro::app::SelfplayOptions selfplayOptions;
  AddSelfplayCommand(app, selfplayOptions, status);
  tessaro::app::MatchOptions matchOptions;
  AddMatchCommand(app, matchOptions, status);
  tessaro::app::TablesOptions tablesOptions;
  AddTablesCommand(app, tablesOptions, status);
  tessaro::app::HeadlessOptions headlessOptions;
  AddHeadlessCommand(app, headlessOptions, status);

  tessaro::app::DesignOptions designOptions;
  AddDesignCommand(app, designOptions, status);

  tessaro::app::WindowOptions windowOptions;
  AddWindowCommand(app, windowOptions, status);
  tessaro::app::PlayOptions playOptions;
  AddPlayCommand(app, playOptions, status);
  AddSampleCommand(app, status);
  tessaro::app::RemindersOptions remindersOptions;
  AddRemindersCommand(app, remindersOptions, status);
  // Plain `tessaro` takes a seed too; before a command's name it would be lost.
  std::optional<std::uint32_t> startSeed;
  CLI::Option* startSeedOption = AddLaunchSeedOption(app, startSeed);
  // CLI11 calls this before the chosen command's own callback, so a seed in the wrong place is
  // refused before the command does any work. The exception leaves through app.parse and is
  // reported like any other parse error.
  app.parse_complete_callback([&] {
    if (startSeedOption->count() > 0 && !app.get_subcommands().empty()) {
      throw CLI::ValidationError("--seed", "give it after the command's name");
    }
  });

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // The message echoes the arguments as given.
    return tessaro::TellError(tessaro::Escaped(e.what(), tessaro::kShownPathLength),
                              tessaro::kBadInput);
  }
  // With a command, its callback has already run inside app.parse and set `status`, so only a bare
  // `tessaro` is started here, with its seed if one was given.
  if (app.get_subcommands().empty()) status = tessaro::app::RunStart(startSeed);
  return status;
}

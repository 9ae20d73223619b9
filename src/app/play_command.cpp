/*
 * Starts a match from the command line, in a window or, where there is no display, on the terminal
 * alone. RunStart opens the menu when it can be shown and otherwise hands over to RunPlay, which
 * chooses between the window and PlayHeadless. Both ways tell the moves through TellLine.
 */
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/scene_command.h"
#include "core/command_status.h"
#include "engine/runtime/time.h"
#include "engine/window/sdl_window.h"
#include "match/game_manager.h"
#include "script/script.h"
#include "script/script_runner.h"
#include "session/data_folder.h"
#include "session/headless_board.h"
#include "session/match_watch.h"
#include "session/scene_session.h"
#include "session/sides.h"

namespace tessaro::app {

namespace {

constexpr std::string_view kBoardScene = "Tessaro";
constexpr std::string_view kMenuScene = "MainMenu";

// The flush in std::endl lets each move appear as soon as it is played, even through a pipe.
void TellLine(const std::string& line) {
  std::cout << line << std::endl;
}

// A side without a player object does not count as a person.
bool PersonPlays(GameManager& match) {
  return (match.whitePlayer && !match.whitePlayer->isAI) ||
         (match.blackPlayer && !match.blackPlayer->isAI);
}

// No display to show a window on: the computer plays the match to its end, telling the moves.
int PlayHeadless(const std::filesystem::path& folder, const Sides& sides, std::uint32_t seed) {
  HeadlessBoard board(folder, sides, engine::Time::Shared(), TellLine,
                      MatchSession::kDefaultFrameTime, seed);
  try {
    if (auto problem = board.Load(kBoardScene)) return TellError(*problem, kBadInput);
    GameManager* match = board.session().match();
    if (match == nullptr) {
      return TellError("scene \"" + std::string(kBoardScene) + "\" runs no match", kBadInput);
    }
    std::cout << "no display (neither DISPLAY nor WAYLAND_DISPLAY is set): the match plays "
                 "headless"
              << (PersonPlays(*match) ? ", the computer playing both sides" : "") << std::endl;
    // Nobody can move a stone by hand here, so both sides go to the computer while the other
    // choices, such as the levels, are kept. This comes after the message above, which needs to
    // know whether a person was to play.
    Sides computers = sides;
    computers.whiteComputer = computers.blackComputer = true;
    board.SetSides(computers);
    MatchSession& session = board.session();
    session.RunUntil([&session] { return session.Over(); }, kOverBound);
    TellOutcome(session, std::cout);
  } catch (const std::exception& error) {
    return TellSceneStopped(kBoardScene, error);
  }
  return 0;
}

}  // namespace

int RunPlay(const PlayOptions& options) {
  const Sides sides = SidesOf(options.sides);
  // A screenshot or a count of frames takes the window path even without a display.
  if (options.screenshot.empty() && options.frames == 0 && !engine::HasDisplay()) {
    const std::optional<std::filesystem::path> folder = ChosenScenesFolder(options.scenes);
    // ChosenScenesFolder has already written the error line when there is no folder. A missing
    // seed becomes 0 here, while the window gets the optional itself.
    return folder ? PlayHeadless(*folder, sides, options.seed.value_or(0)) : kBadInput;
  }
  WindowOptions window;
  window.scene = kBoardScene;
  window.scenes = options.scenes;
  window.screenshot = options.screenshot;
  window.frames = options.frames;
  window.dt = options.dt;
  window.seed = options.seed;
  // The moves are told on the terminal as they are played.
  std::optional<MatchWatch> watch;
  // The watch needs the session's scenes, so it is made only once the session exists. The frame
  // step keeps a reference to it, which is why it lives outside the lambda and outlasts the run.
  return RunInWindow(window, [&](SceneSession& session) {
    session.AddSetupStep([sides](engine::Scene& scene) { ApplySides(scene, sides); });
    watch.emplace(session.scenes(), TellLine);
    session.AddFrameStep([&watch] { watch->Follow(); });
  });
}

int RunStart(std::optional<std::uint32_t> seed) {
  const std::filesystem::path menu = ScenesFolder({}) / (std::string(kMenuScene) + ".json");
  // Without a display the menu could not be seen; the match is played headless instead.
  std::error_code unchecked;
  // With the error code a failed look-up does not throw and counts as no menu. RunPlay checks the
  // display again, so a missing menu alone still leads to a match in a window.
  if (!engine::HasDisplay() || !std::filesystem::exists(menu, unchecked)) {
    PlayOptions play;
    play.seed = seed;
    return RunPlay(play);
  }
  WindowOptions window;
  window.scene = kMenuScene;
  window.seed = seed;
  return RunWindow(window);
}

}  // namespace tessaro::app

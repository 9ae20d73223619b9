/*
 * Runs one scene without a window, for a count of fixed-length frames or by a script. RunHeadless
 * checks the frame options, the scenes folder and the script before it makes the board, so that
 * bad input ends the command before a scene is loaded. Play then drives the session and, where
 * there is a match, tells its outcome.
 */
#include <exception>
#include <iomanip>
#include <iostream>

#include "app/commands.h"
#include "app/scene_command.h"
#include "core/command_status.h"
#include "engine/platform/application.h"
#include "engine/runtime/time.h"
#include "script/script.h"
#include "script/script_runner.h"
#include "session/headless_board.h"
#include "session/scene_session.h"

namespace tessaro::app {

namespace {

bool WantsMatch(const HeadlessOptions& options) {
  return ChoosesAny(options.sides) || !options.script.empty();
}

// Runs the frames asked for; the script, when one is given. Returns the exit status.
int Play(HeadlessBoard& board, const HeadlessOptions& options, const ParsedScript& script) {
  MatchSession& session = board.session();
  int status = 0;
  if (!options.script.empty()) {
    status = RunScript(session, script.lines, std::cerr);
  } else {
    int frames = 0;
    // A quit request ends the run early; the count printed below is of the frames run, not of
    // those asked for.
    while (frames < options.frames && !engine::Application::Shared().quitRequested()) {
      session.RunFrame();
      ++frames;
    }
    std::cout << "scene \"" << board.scenes().GetActiveSceneName() << "\": " << frames
              << " frames, " << std::fixed << std::setprecision(3) << session.time() << " s\n"
              << std::defaultfloat;
  }
  if (session.match() != nullptr) TellOutcome(session, std::cout);
  return status;
}

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
  if (const std::string wrong = FramesProblem(options.frames, options.dt); !wrong.empty()) {
    return TellError(wrong, kBadInput);
  }
  const std::optional<std::filesystem::path> folder = ChosenScenesFolder(options.scenes);
  if (!folder) return kBadInput;
  ParsedScript script;
  if (!options.script.empty()) script = ReadScript(options.script);
  if (!script.ok()) return TellError(script.error, kBadInput);
  const Sides sides = SidesOf(options.sides);
  // std::endl flushes each line, so that it shows at once even when standard output is a pipe.
  const auto tell = [](const std::string& line) { std::cout << line << std::endl; };
  HeadlessBoard board(*folder, sides, engine::Time::Shared(), tell, options.dt, options.seed);
  try {
    if (auto loadProblem = board.Load(options.scene)) return TellError(*loadProblem, kBadInput);
    // Asked only after Load, since the match belongs to the loaded scene. Without one the choices
    // would have no effect, so they are refused rather than ignored.
    if (WantsMatch(options) && board.session().match() == nullptr) {
      return TellError(
          "scene \"" + options.scene +
              "\" runs no match for --white, --black, their levels, --draw-rules or --script",
          kBadInput);
    }
    return Play(board, options, script);
  } catch (const std::exception& error) {
    return TellSceneStopped(board.scenes().GetActiveSceneName(), error);
  }
}

}  // namespace tessaro::app

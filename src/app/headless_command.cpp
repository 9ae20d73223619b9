#include <cmath>
#include <exception>
#include <iomanip>
#include <iostream>

#include "app/commands.h"
#include "app/scene_session.h"
#include "app/script/headless_board.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "engine/app/application.h"
#include "engine/time/time.h"

namespace tessaro::app {

namespace {

constexpr int kBadInput = 2;
constexpr int kFailed = 1;

// One "error: ..." line for options that cannot run, or an empty text.
std::string CheckOptions(const HeadlessOptions& options) {
  if (options.frames < 0) return "--frames must not be negative";
  if (!std::isfinite(options.dt) || options.dt <= 0.0f || options.dt > 1.0f) {
    return "--dt must be a frame length above 0 and at most 1 second";
  }
  return {};
}

bool WantsMatch(const HeadlessOptions& options) {
  return !options.white.empty() || !options.black.empty() || !options.script.empty();
}

// Runs the frames asked for; the script, when one is given. Returns the exit status.
int Play(HeadlessBoard& board, const HeadlessOptions& options, const ParsedScript& script) {
  MatchSession& session = board.session();
  int status = 0;
  if (!options.script.empty()) {
    status = RunScript(session, script.lines, std::cerr);
  } else {
    int frames = 0;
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
  if (const std::string wrong = CheckOptions(options); !wrong.empty()) {
    std::cerr << "error: " << wrong << "\n";
    return kBadInput;
  }
  std::string problem;
  const std::optional<std::filesystem::path> folder =
      SceneSession::FindScenesFolder(options.scenes, problem);
  if (!folder) {
    std::cerr << "error: " << problem << "\n";
    return kBadInput;
  }
  ParsedScript script;
  if (!options.script.empty()) script = ReadScript(options.script);
  if (!script.ok()) {
    std::cerr << "error: " << script.error << "\n";
    return kBadInput;
  }
  const Sides sides{ParsePlayer(options.white), ParsePlayer(options.black)};
  const auto tell = [](const std::string& line) { std::cout << line << std::endl; };
  HeadlessBoard board(*folder, sides, engine::Time::Shared(), tell, options.dt);
  try {
    if (auto loadProblem = board.Load(options.scene)) {
      std::cerr << "error: " << *loadProblem << "\n";
      return kBadInput;
    }
    if (WantsMatch(options) && board.session().match() == nullptr) {
      std::cerr << "error: scene \"" << options.scene
                << "\" runs no match for --white, --black or --script\n";
      return kBadInput;
    }
    return Play(board, options, script);
  } catch (const std::exception& error) {
    std::cerr << "error: scene \"" << board.scenes().GetActiveSceneName()
              << "\" stopped: " << error.what() << "\n";
    return kFailed;
  }
}

}  // namespace tessaro::app

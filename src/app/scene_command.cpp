/*
 * Checks and converts the command-line choices shared by the commands that run scenes, writing an
 * error line only for a missing scenes folder.
 */
#include "app/scene_command.h"

#include <cmath>

#include "core/command_status.h"
#include "session/scene_session.h"

namespace tessaro::app {

std::string FramesProblem(int frames, float dt) {
  if (frames < 0) return "--frames must not be negative";
  // NaN would slip through both comparisons, since each is false for it, so finiteness is tested
  // first.
  if (!std::isfinite(dt) || dt <= 0.0f || dt > 1.0f) {
    return "--dt must be a frame length above 0 and at most 1 second";
  }
  return {};
}

std::optional<std::filesystem::path> ChosenScenesFolder(const std::string& chosen) {
  std::string problem;
  std::optional<std::filesystem::path> folder = SceneSession::FindScenesFolder(chosen, problem);
  if (!folder) TellError(problem, kBadInput);
  return folder;
}

Sides SidesOf(const MatchChoices& choices) {
  // Without the draw rules option the value is left unset, not set to false, so it differs from an
  // explicit no.
  return Sides{ParsePlayer(choices.white), ParsePlayer(choices.black),
               ParseLevel(choices.whiteLevel), ParseLevel(choices.blackLevel),
               choices.drawRules ? std::optional<bool>(true) : std::nullopt};
}

bool ChoosesAny(const MatchChoices& choices) {
  return !choices.white.empty() || !choices.black.empty() || !choices.whiteLevel.empty() ||
         !choices.blackLevel.empty() || choices.drawRules;
}

}  // namespace tessaro::app

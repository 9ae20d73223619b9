#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/commands.h"
#include "app/scene_command.h"
#include "core/command_status.h"
#include "core/quoted.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_design.h"
#include "session/scene_session.h"

namespace tessaro::app {

namespace {

namespace fs = std::filesystem;

// The file's text; empty when it cannot be read (it is then written anew).
std::string TextOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the scene file by `text` at once: the text goes to a new file beside it, which then
// takes the file's place, so that a failed write never leaves half a scene. A link is followed to
// the file it names. The problem, or an empty text.
std::string Save(const fs::path& file, const std::string& text) {
  std::error_code unchecked;
  const fs::path target = fs::weakly_canonical(file, unchecked);
  if (unchecked) return "cannot be checked (" + unchecked.message() + ")";
  const fs::path fresh = target.string() + ".saving-" + std::to_string(::getpid());
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      fs::remove(fresh, unchecked);
      return "cannot be written";
    }
  }
  fs::rename(fresh, target, unchecked);
  if (unchecked) {
    fs::remove(fresh, unchecked);
    return "cannot be replaced (" + unchecked.message() + ")";
  }
  return {};
}

void TellChanges(const std::string& scene, const std::vector<std::string>& changes) {
  std::cout << "scene " << Quoted(scene) << ": ";
  if (changes.empty()) {
    std::cout << "no change\n";
    return;
  }
  std::cout << changes.size() << (changes.size() == 1 ? " change\n" : " changes\n");
  for (const std::string& change : changes) std::cout << "  " << Escaped(change, 1000) << "\n";
}

}  // namespace

int RunDesign(const DesignOptions& options) {
  const std::optional<fs::path> folder = ChosenScenesFolder(options.scenes);
  if (!folder) return kBadInput;
  SceneSession session(*folder, engine::Time::Shared());
  std::string problem;
  const std::optional<engine::DesignedScene> designed =
      engine::DesignScene(session.scenes(), options.scene, problem);
  if (!designed) return TellError(problem, kBadInput);
  TellChanges(options.scene, designed->changes);
  const std::string shownFile = Escaped(designed->file.string(), kShownPathLength);
  if (TextOf(designed->file) == designed->text) {
    std::cout << shownFile << " holds the scene as written\n";
    return 0;
  }
  if (!options.write) {
    std::cout << shownFile << " differs from the scene as written; --write saves it (without its "
                 "comments)\n";
    return 0;
  }
  if (const std::string failed = Save(designed->file, designed->text); !failed.empty()) {
    return TellError(shownFile + ": " + failed, kBadInput);
  }
  std::cout << "saved " << shownFile << "\n";
  return 0;
}

}  // namespace tessaro::app

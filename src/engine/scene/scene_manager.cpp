/*
 * Turns a scene name into a running scene: Read checks the name, builds the path and runs the
 * loader, and Activate swaps the result in. Problems travel back as text, and LoadNow replaces
 * nothing until the new scene is complete. Requests made in between only fill pending_, where a
 * newer one overwrites an older one, until ApplyPendingLoad acts on them.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/quoted.h"
#include "engine/runtime/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"

namespace tessaro::engine {

namespace {

// Scene names are plain file stems: a name never reaches outside the scenes folder.
bool IsSceneName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

}  // namespace

SceneManager::SceneManager(const ComponentRegistry& registry, std::filesystem::path scenesFolder,
                           Time& clock)
    : registry_(registry), folder_(std::move(scenesFolder)), clock_(clock) {}

// Defined here, where Scene is a complete type, as the unique_ptr needs to destroy it.
SceneManager::~SceneManager() = default;

std::filesystem::path SceneManager::FileOf(std::string_view name) const {
  // Does not check the name; Read refuses one like "../x" before it calls this.
  return folder_ / (std::string(name) + ".json");
}

std::unique_ptr<Scene> SceneManager::Read(std::string_view name, std::string& problem) const {
  if (!IsSceneName(name)) {
    problem = Quoted(name) + " is not a scene name (letters, digits, '-', '_')";
    return nullptr;
  }
  const std::filesystem::path file = FileOf(name);
  const std::string shownFile = Escaped(file.string(), kShownPathLength);
  std::error_code unchecked;
  if (!std::filesystem::is_regular_file(file, unchecked)) {
    problem = shownFile + ": no such scene file" +
              (unchecked ? " (" + unchecked.message() + ")" : std::string());
    return nullptr;
  }
  try {
    return LoadSceneFile(file, folder_, registry_, clock_);
  } catch (const SceneFileError& error) {
    problem = error.what();
  } catch (const std::exception& error) {
    // Whatever else stops the loader refuses the file as well, so the running scene stays.
    problem = shownFile + ": " + Escaped(error.what(), kShownPathLength);
  }
  return nullptr;
}

std::optional<std::string> SceneManager::LoadNow(std::string_view name) {
  std::string problem;
  std::unique_ptr<Scene> loaded = Read(name, problem);
  if (loaded == nullptr) return problem;
  Activate(std::move(loaded));
  return std::nullopt;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  active_.reset();  // the old scene's components hear OnDisable and OnDestroy first
  active_ = std::move(scene);
  if (setup_) setup_(*active_);
  active_->Begin();
}

void SceneManager::LoadScene(std::string name) {
  pending_ = std::move(name);
}

void SceneManager::ReloadScene() {
  if (active_ != nullptr) pending_ = active_->name();
}

std::string_view SceneManager::GetActiveSceneName() const {
  return active_ != nullptr ? std::string_view(active_->name()) : std::string_view();
}

void SceneManager::ApplyPendingLoad() {
  // The active scene's own request overrides one already waiting in pending_.
  if (active_ != nullptr && active_->pendingLoad()) {
    pending_ = *active_->pendingLoad();
    active_->ClearPendingLoad();
  }
  if (!pending_) return;
  // The request is emptied before the load: a scene that fails is not tried again on the next
  // call, and a LoadScene made while the new scene begins is kept for that call. Moving the string
  // out leaves the optional set, hence the reset.
  const std::string name = std::move(*pending_);
  pending_.reset();
  if (auto problem = LoadNow(name)) {
    Log::Shared().Error("cannot load scene " + Quoted(name) + ": " + *problem);
  }
}

}  // namespace tessaro::engine

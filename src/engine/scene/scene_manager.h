#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro::engine {

class ComponentRegistry;
class Scene;
struct Time;

// Loads scenes by name from a folder of scene files ("<name>.json") and keeps the active one.
// Loads requested while a frame runs happen at its end, replacing the active scene.
class SceneManager {
 public:
  SceneManager(const ComponentRegistry& registry, std::filesystem::path scenesFolder, Time& clock);
  ~SceneManager();

  // Called on every new scene before it begins, e.g. to install physics or a renderer.
  void SetSceneSetup(std::function<void(Scene&)> setup) { setup_ = std::move(setup); }

  // Reads a scene without beginning it: of its components only the constructors and the checks of
  // their fields have run. Gives nothing, and the problem ("file:pointer: problem"), when the
  // scene cannot be read.
  std::unique_ptr<Scene> Read(std::string_view name, std::string& problem) const;
  // Loads and begins a scene at once. Returns the problem ("file:pointer: problem") when the scene
  // cannot be loaded; the active scene then stays as it was.
  std::optional<std::string> LoadNow(std::string_view name);
  // Makes an already built scene the active one and begins it.
  void Activate(std::unique_ptr<Scene> scene);

  // Asks for `name` to replace the active scene at the end of the frame.
  void LoadScene(std::string name);
  void ReloadScene();
  // The active scene's name, or an empty name when none is loaded.
  std::string_view GetActiveSceneName() const;
  Scene* activeScene() const { return active_.get(); }

  // Carries out a requested load (from LoadScene or the active scene's own request). A scene that
  // fails to load leaves the active one running and logs one line.
  void ApplyPendingLoad();

  const std::filesystem::path& scenesFolder() const { return folder_; }
  // The file of the scene `name`; scene names are plain (letters, digits, '-', '_').
  std::filesystem::path FileOf(std::string_view name) const;
  const ComponentRegistry& registry() const { return registry_; }

 private:
  const ComponentRegistry& registry_;
  std::filesystem::path folder_;
  Time& clock_;
  std::function<void(Scene&)> setup_;
  std::unique_ptr<Scene> active_;
  std::optional<std::string> pending_;
};

}  // namespace tessaro::engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::engine {

class Scene;
class SceneManager;

// Runs every component's settings check (OnValidate) as a design tool does once settings have been
// edited: objects in hierarchy order, inactive ones included, the components of each in order.
// Objects a check destroys are passed over; objects a check makes are not checked.
void ValidateScene(Scene& scene);

// A scene file after its design step: read without beginning, every settings check run.
struct DesignedScene {
  std::filesystem::path file;
  std::vector<std::string> changes;  // as SceneWriter::Changes gives them
  std::string text;                  // what the file holds once saved
};

// The design step of the scene `name` of `scenes`' folder; nothing, and the problem, when the
// scene cannot be read or what the checks made cannot be written.
std::optional<DesignedScene> DesignScene(const SceneManager& scenes, std::string_view name,
                                         std::string& problem);

}  // namespace tessaro::engine

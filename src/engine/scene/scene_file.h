#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaro::engine {

class ComponentRegistry;
class Scene;
struct Time;

// A scene file that cannot be loaded. what() reads "file:json-pointer: problem", e.g.
// "scenes/Demo.json:/objects/2/components/0/speed: expected a number, found a string".
class SceneFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How deep objects may be nested in a scene file, a root being at level 1; an include counts as a
// level of its own. Deeper files are refused: building them, and every walk of the hierarchy that
// follows, would go as deep on the stack.
inline constexpr int kDeepestNesting = 100;

// Where a file that a scene names lies once symbolic links and dots are resolved; nothing when that
// is outside the folder `root` or cannot be checked, and then `problem` says why ("lies outside the
// scenes folder", "cannot be checked (File name too long)"). Includes and textures go through it.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                   const std::filesystem::path& file,
                                                   std::string& problem);

// Reads a scene file into a new scene (built, not yet begun; see docs/scene-format.md). The
// scene's name is the file's stem. Included files are looked up relative to the including file
// and must lie inside `root`. Throws SceneFileError; nothing of a refused file survives.
std::unique_ptr<Scene> LoadSceneFile(const std::filesystem::path& file,
                                     const std::filesystem::path& root,
                                     const ComponentRegistry& registry, const Time& clock);

// The same for scene text; `label` names it in messages and gives the scene's name (its stem),
// includes are looked up in `root`.
std::unique_ptr<Scene> ParseSceneText(std::string_view text, const std::string& label,
                                      const std::filesystem::path& root,
                                      const ComponentRegistry& registry, const Time& clock);

}  // namespace tessaro::engine

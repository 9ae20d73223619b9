/*
 * Reads a scene without beginning it, runs its components' checks and returns the changes with the
 * text to save. The writer is made from the scene before the checks run and is asked for changes
 * and text only afterwards.
 */
#include "engine/scene/scene_design.h"

#include <memory>

#include "core/quoted.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_writer.h"

namespace tessaro::engine {

void ValidateScene(Scene& scene) {
  // Weak, because one check may destroy an object further down the list; a raw pointer to it would
  // dangle.
  std::vector<std::weak_ptr<GameObject>> objects;
  for (GameObject* object : scene.AllObjectsInHierarchy()) objects.push_back(object->weak_from_this());
  for (const std::weak_ptr<GameObject>& each : objects) {
    // The lock also keeps the object alive while its own components are checked.
    const std::shared_ptr<GameObject> object = each.lock();
    if (object == nullptr) continue;
    const auto components = object->components();  // a copy: a check may change the object
    for (const auto& component : components) component->OnValidate();
  }
}

std::optional<DesignedScene> DesignScene(const SceneManager& scenes, std::string_view name,
                                         std::string& problem) {
  const std::unique_ptr<Scene> scene = scenes.Read(name, problem);
  if (scene == nullptr) return std::nullopt;
  try {
    const SceneWriter writer(*scene, scenes.registry());
    ValidateScene(*scene);
    return DesignedScene{scenes.FileOf(name), writer.Changes(), writer.Text()};
  } catch (const SceneWriteError& error) {
    problem = Escaped(scenes.FileOf(name).string(), kShownPathLength) + ": " +
              Escaped(error.what(), kShownPathLength);
    return std::nullopt;
  }
}

}  // namespace tessaro::engine

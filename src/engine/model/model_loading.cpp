/*
 * Turns the path in a model entry into a filled Model in three steps: check the path, read the
 * glTF document, import it. Each step returns nothing on success or the text of a problem, which
 * ends the load at once. LoadModel puts the model's path before that text, and files materials
 * only after the whole import has worked.
 */
#include "engine/model/model_loading.h"

#include <filesystem>

#include "core/quoted.h"
#include "engine/model/gltf_file.h"
#include "engine/model/gltf_import.h"
#include "engine/scene/scene_assets.h"
#include "engine/scene/scene_file.h"

namespace tessaro::engine {

namespace fs = std::filesystem;

namespace {

// The model file, checked: relative to the scenes folder and inside it.
std::optional<std::string> ModelFile(const std::string& path, const fs::path& root,
                                     fs::path& file) {
  if (path.empty()) return "a model needs the path of its \"file\"";
  // Tested before the join below, since joining an absolute path to root would discard root.
  if (fs::path(path).is_absolute()) return "the path is relative to the scenes folder";
  std::string problem;
  const std::optional<fs::path> resolved = ResolveInside(root, root / path, problem);
  if (!resolved) return problem;
  // With an error code the test does not throw; a file system error counts as "no such file".
  std::error_code unchecked;
  if (!fs::is_regular_file(*resolved, unchecked)) return "no such file";
  file = *resolved;
  return std::nullopt;
}

std::optional<std::string> ReadModel(Model& model, const fs::path& root) {
  fs::path file;
  if (auto problem = ModelFile(model.file, root, file)) return problem;
  tinygltf::Model document;
  if (auto problem = ReadGltfFile(file, root, document)) return problem;
  return ImportGltf(document, file.parent_path(), root, model);
}

}  // namespace

std::optional<std::string> LoadModel(Model& model, const AssetLoading& loading) {
  const std::string named = "model " + Quoted(model.file, kShownPathLength) + ": ";
  if (auto problem = ReadModel(model, loading.root)) return named + *problem;
  const std::string source = "meshes/" + model.name;
  for (const std::shared_ptr<Material>& material : model.materials) {
    const std::string name = model.name + "/" + material->name;
    // Looked up before adding, so a name clash is reported and the material already there is kept.
    if (loading.assets.Find<Material>(name) != nullptr) {
      return named + "its material is filed as " + Quoted(name) +
             ", which the scene already defines";
    }
    loading.assets.Add(name, material, source);
  }
  return std::nullopt;
}

}  // namespace tessaro::engine

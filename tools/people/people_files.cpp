#include "people/people_files.h"

#include <nlohmann/json.hpp>

#include "people/clips.h"
#include "people/gltf_writer.h"
#include "people/json_layout.h"
#include "people/scene_templates.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

constexpr const char* kGenerated =
    "// Made by tools/people (tessaro_people_generator); regenerate it, do not edit it.\n";

std::string Png(const Picture& picture) {
  return tools::PngFile(picture.size(), picture.size(), picture.rgba());
}

tools::OutputFile SceneFile(std::string path, const nlohmann::ordered_json& document) {
  return {std::move(path), kGenerated + ReadableJson(document)};
}

}  // namespace

std::vector<tools::OutputFile> PeopleFiles() {
  std::vector<tools::OutputFile> files = WriteGltf(MakePerson());
  for (const TextureFamily& family : TextureFamilies()) {
    for (int i = 0; i < family.count; ++i) {
      files.push_back({TexturePath(family, i), Png(family.paint(i))});
    }
  }
  files.push_back(SceneFile("people/model.json", ModelAssets()));
  files.push_back(SceneFile("people/animations.json", AnimationAssets()));
  files.push_back(SceneFile("people/person.json", PersonTemplate()));
  files.push_back(SceneFile("people/dressed.json", DressedTemplate()));
  files.push_back({"people/textures.json", ReadableJson(TextureLists())});
  return files;
}

}  // namespace tessaro::people

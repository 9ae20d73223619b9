#include "people/people_files.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stb_image_write.h>
#include <stdexcept>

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
  std::string bytes;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &bytes, picture.size(), picture.size(), 4,
                         picture.rgba().data(), picture.size() * 4);
  return bytes;
}

OutputFile SceneFile(std::string path, const nlohmann::ordered_json& document) {
  return {std::move(path), kGenerated + ReadableJson(document)};
}

}  // namespace

std::vector<OutputFile> PeopleFiles() {
  std::vector<OutputFile> files = WriteGltf(MakePerson());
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

void WriteFiles(const std::filesystem::path& scenes, const std::vector<OutputFile>& files) {
  for (const OutputFile& file : files) {
    const std::filesystem::path path = scenes / file.path;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace tessaro::people

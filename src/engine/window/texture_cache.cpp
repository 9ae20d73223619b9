/*
 * Turns the picture names of a scene into OpenGL textures. A name not yet in the map is checked,
 * read and uploaded, and a failure is kept as an empty entry, so a bad name is neither retried nor
 * logged again.
 */
#include "engine/window/texture_cache.h"

#include <utility>

#include "core/quoted.h"
#include "engine/scene/scene_file.h"

namespace tessaro::engine {

TextureCache::TextureCache(std::filesystem::path scenesFolder, Log& log)
    : folder_(std::move(scenesFolder)), log_(log), white_(GlTexture::White()) {}

const GlTexture& TextureCache::Get(const std::string& path) {
  if (path.empty()) return white_;
  auto found = textures_.find(path);
  if (found == textures_.end()) found = textures_.emplace(path, Load(path)).first;
  // The reference stays good as more textures are added, since std::map does not move its
  // elements.
  return found->second ? *found->second : white_;
}

std::optional<GlTexture> TextureCache::Load(const std::string& path) {
  std::string problem;
  const std::optional<std::filesystem::path> file = TextureFile(folder_, path, problem);
  // A refused path skips the read, so `problem` keeps the reason TextureFile gave.
  const std::optional<Image> image = file ? ReadImage(*file, problem) : std::nullopt;
  if (!image) {
    log_.Error("texture " + Quoted(path) + ": " + problem + "; drawn white");
    return std::nullopt;
  }
  return GlTexture::FromImage(*image);
}

std::optional<std::filesystem::path> TextureFile(const std::filesystem::path& folder,
                                                 const std::string& path, std::string& problem) {
  if (!StaysInsideFolder(path)) {
    problem = "not a path inside the scenes folder";
    return std::nullopt;
  }
  return ResolveInside(folder, folder / path, problem);
}

bool StaysInsideFolder(const std::filesystem::path& path) {
  if (path.empty() || path.has_root_path()) return false;
  // Inner steps fold first: "a/../b.png" becomes "b.png" and passes, while "a/../../b.png" becomes
  // "../b.png" and is refused.
  const std::filesystem::path normal = path.lexically_normal();
  return !normal.empty() && *normal.begin() != "..";
}

}  // namespace tessaro::engine

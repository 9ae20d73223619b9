/*
 * Hands out textures by path, reading each image from the scenes folder on first request and
 * keeping the result. Empty paths and failed loads all share one white texture, so a caller gets
 * something to draw with either way.
 */
#include "engine/render/gl/texture_cache.h"

#include <utility>

#include "core/quoted.h"

namespace tessaro::engine {

TextureCache::TextureCache(std::filesystem::path scenesFolder, Log& log)
    : folder_(std::move(scenesFolder)), log_(log), white_(GlTexture::White()) {}

const GlTexture& TextureCache::Get(const std::string& path) {
  if (path.empty()) return white_;
  auto found = textures_.find(path);
  // A failed load is stored too, as nullopt, so a bad file is read and reported once and not on
  // every request.
  if (found == textures_.end()) found = textures_.emplace(path, Load(path)).first;
  return found->second ? *found->second : white_;
}

std::optional<GlTexture> TextureCache::Load(const std::string& path) {
  if (!StaysInsideFolder(path)) {
    log_.Error("texture " + Quoted(path) + ": not a path inside the scenes folder; drawn white");
    return std::nullopt;
  }
  std::string problem;
  const std::optional<Image> image = ReadImage(folder_ / path, problem);
  if (!image) {
    log_.Error("texture " + Quoted(path) + ": " + problem + "; drawn white");
    return std::nullopt;
  }
  return GlTexture::FromImage(*image);
}

bool StaysInsideFolder(const std::filesystem::path& path) {
  if (path.empty() || path.has_root_path()) return false;
  // Normalizing first judges where the path ends up: "a/../b.png" becomes "b.png" and passes,
  // "a/../../b.png" becomes "../b.png" and is refused.
  const std::filesystem::path normal = path.lexically_normal();
  return !normal.empty() && *normal.begin() != "..";
}

}  // namespace tessaro::engine

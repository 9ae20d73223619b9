#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/runtime/log.h"
#include "engine/window/gl_texture.h"

namespace tessaro::engine {

// Textures read from picture files in the scenes folder, each read once. A texture that cannot
// be used (missing, unreadable, or outside the scenes folder) is reported once in the log and
// drawn as plain white.
class TextureCache {
 public:
  TextureCache(std::filesystem::path scenesFolder, Log& log);

  // The texture at `path` relative to the scenes folder; plain white for an empty path.
  const GlTexture& Get(const std::string& path);
  const GlTexture& white() const { return white_; }

 private:
  std::optional<GlTexture> Load(const std::string& path);

  std::filesystem::path folder_;
  Log& log_;
  GlTexture white_;
  std::map<std::string, std::optional<GlTexture>, std::less<>> textures_;
};

// Whether a scene may name `path` as a file of its folder: a relative path that stays inside.
bool StaysInsideFolder(const std::filesystem::path& path);

// The picture a scene names by `path` in the scenes folder `folder`: one that stays inside, also
// once its symbolic links are followed (a link in the folder may not lead a texture out of it).
// Nothing otherwise, and then `problem` says why.
std::optional<std::filesystem::path> TextureFile(const std::filesystem::path& folder,
                                                 const std::string& path, std::string& problem);

}  // namespace tessaro::engine

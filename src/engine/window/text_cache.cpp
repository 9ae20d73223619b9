/*
 * Keeps one mesh per text and line height; a reference from Get lasts until an EndFrame that finds
 * the mesh unused.
 */
#include "engine/window/text_cache.h"

#include "engine/window/text_layout.h"

namespace tessaro::engine {

const GlMesh& TextCache::Get(const std::string& text, float lineHeight) {
  auto found = meshes_.find(std::pair<std::string_view, float>(text, lineHeight));
  if (found == meshes_.end()) found = meshes_.try_emplace({text, lineHeight}).first;
  Entry& entry = found->second;
  if (!entry.mesh) entry.mesh = std::make_unique<GlMesh>(TextGeometry(atlas_, text, lineHeight));
  entry.used = true;
  return *entry.mesh;
}

void TextCache::EndFrame() {
  // Erasing must come before the flags are cleared, or every mesh would go.
  std::erase_if(meshes_, [](const auto& item) { return !item.second.used; });
  for (auto& [key, entry] : meshes_) entry.used = false;
}

}  // namespace tessaro::engine

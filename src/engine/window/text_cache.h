#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/window/font_atlas.h"
#include "engine/window/gl_mesh.h"

namespace tessaro::engine {

// The meshes of the 3D texts on screen, each made when its text or size first appears and let go
// after a frame that did not show it.
class TextCache {
 public:
  explicit TextCache(const FontAtlas& atlas) : atlas_(atlas) {}

  const GlMesh& Get(const std::string& text, float lineHeight);
  // Lets go of the meshes that were not asked for since the previous call.
  void EndFrame();

 private:
  struct Entry {
    std::unique_ptr<GlMesh> mesh;
    bool used = true;
  };
  // By text, then line height; a text is looked up without copying it.
  struct ByTextAndSize {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const int order = std::string_view(a.first).compare(b.first);
      return order != 0 ? order < 0 : a.second < b.second;
    }
  };

  const FontAtlas& atlas_;
  std::map<std::pair<std::string, float>, Entry, ByTextAndSize> meshes_;
};

}  // namespace tessaro::engine

#pragma once

#include <memory>
#include <string>

#include "engine/scene/color.h"

namespace tessaro::engine {

class Renderer;

// How a surface looks: a colour and an optional main texture (an image path relative to the
// scenes folder; empty for none). Scenes share materials between renderers; a renderer that
// changes its material first makes an instance of its own (see Renderer).
struct Material {
  std::string name;
  Color color;
  std::string mainTexture;
  // The renderer this material is an instance of; nullptr for a shared material.
  const Renderer* owner = nullptr;

  template <class Visit>
  void Fields(Visit& v) {
    v("color", color);
    v("mainTexture", mainTexture);
  }

  // A copy for `newOwner` named "<name> (Instance)"; a copy of an instance keeps its name.
  std::shared_ptr<Material> MakeInstance(const Renderer& newOwner) const;
};

}  // namespace tessaro::engine

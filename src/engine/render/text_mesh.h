#pragma once

#include <optional>
#include <string>

#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace tessaro::engine {

// A line of text in the 3D scene, centred on its object. It reads the right way round to a viewer
// looking along the object's forward axis (+Z): its face points to -Z, like a sign seen from the
// front.
class TextMesh : public Component {
 public:
  std::string text;
  float characterSize = 1.0f;  // height of a line of text, in world units
  Color color;

  template <class Visit>
  void Fields(Visit& v) {
    v("text", text);
    v("characterSize", characterSize);
    v("color", color);
  }
  std::optional<std::string> Problem() const {
    if (!(characterSize > 0.0f)) return "characterSize must be more than 0";
    return std::nullopt;
  }
};

}  // namespace tessaro::engine

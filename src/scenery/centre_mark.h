#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace tessaro {

// A small text mark drawn at the centre of the screen, where a camera's look ray points: a
// crosshair for a view that picks what it looks at.
class CentreMark : public engine::Component {
 public:
  std::string text = "+";
  std::int32_t fontSize = 24;  // pixels
  engine::Color color{1.0f, 1.0f, 1.0f, 0.8f};

  template <class Visit>
  void Fields(Visit& v) {
    v("text", text);
    v("fontSize", fontSize);
    v("color", color);
  }

  void OnGUI() override;
};

}  // namespace tessaro

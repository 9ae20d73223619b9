#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace tessaro::engine {

// directional: shines along the object's forward axis from infinitely far away; point: from the
// object in every direction up to `range`; spot: from the object along its forward axis, in a
// cone `spotAngle` degrees wide, up to `range`.
enum class LightType : std::int32_t { directional, point, spot };

std::span<const EnumEntry> EnumEntries(LightType);

class Light : public Component {
 public:
  LightType lightType = LightType::directional;
  Color color;
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;

  template <class Visit>
  void Fields(Visit& v) {
    v("lightType", lightType);
    v("color", color);
    v("intensity", intensity);
    v("range", range);
    v("spotAngle", spotAngle);
  }
  std::optional<std::string> Problem() const;
};

}  // namespace tessaro::engine

/*
 * Gives the light types their names for scene files and checks a light's numbers.
 */
#include "engine/render/light.h"

namespace tessaro::engine {

std::span<const EnumEntry> EnumEntries(LightType) {
  static constexpr EnumEntry kEntries[] = {{"directional", 0}, {"point", 1}, {"spot", 2}};
  return kEntries;
}

std::optional<std::string> Light::Problem() const {
  if (intensity < 0.0f || range < 0.0f) return "intensity and range must not be negative";
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(spotAngle > 0.0f && spotAngle <= 180.0f)) return "spotAngle must lie in (0, 180]";
  return std::nullopt;
}

}  // namespace tessaro::engine
